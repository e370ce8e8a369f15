#pragma once
// The localisation table's text format: CR LF lines (empty ones dropped), a header of column
// names (the first is the key column), then one row per key with the Base64 of each column's
// UTF-8 text. Pure: no files, no logging.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableProblem.h"

class LanguageTable {
public:
    /// Column name -> (key -> text); every header column has a map, the key column's stays empty.
    using Maps = std::map<std::string, std::map<std::string, std::string>>;

    /// Reads `text`; on a defect `problem` names `source`, the 1-based line and column and the
    /// fault (more cells than the header, a cell that is not Base64 or not Base64 of UTF-8 text,
    /// a duplicate key, lines ending in a bare LF) and the
    /// result holds what was read before it. A row of a single cell is skipped.
    static Maps Parse(std::string_view text, std::string_view source, TableProblem& problem);
    /// The header's column names in order.
    static std::vector<std::string> Columns(std::string_view text);
};
