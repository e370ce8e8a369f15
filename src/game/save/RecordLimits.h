#pragma once
// The valid ranges of a loaded record's counts. A stored value outside them (edited by hand,
// or written by an older or damaged build) is brought back into range with a warning naming
// the field, so that, say, a rod level the tables lack cannot make every cast refuse.
#include "save/DataMap.h"

struct RecordLimits {
    /// Highest level of each piece of equipment (the tables' row counts); 0 leaves that level
    /// unchecked above 1 (no table loaded).
    int maxKnifeLevel = 0;
    int maxHookLevel = 0;
    int maxRodLevel = 0;
    int maxMatLevel = 0;

    /// The limits of the loaded configuration tables (none before they are loaded).
    static RecordLimits FromTables();
};

/// Money at least 0, bag capacity at least the new record's, levels between 1 and the table's
/// highest. Returns how many fields were changed (each logged as a warning).
int ClampRecord(DataMap& record, const RecordLimits& limits);
