#pragma once
// A shipped table's defect as start-up reports it: the log keeps the English form tools and
// support read, the player's screen says it in the player's language.
#include "localization/Localised.h"
#include "tables/TableProblem.h"

/// `written` is problem.Written(); `shown` the place and reason in the current language (see
/// LocalisedOr). A table text that does not fit the arguments is logged, and the player reads
/// the game's own words: Chinese for a Chinese player, else English.
LocalisedMessage LocaliseTableProblem(const TableProblem& problem);
