#pragma once
// Parsers from the text of each shipped table to its records. Pure: no files, no logging.
// `source` names the table in error messages; the loader passes the resource key, e.g.
// "csv/FishConfig". A defective table gives one error naming its line and column, e.g.
// "csv/FishConfig line 12 column 5: 'x' is not an integer"; it is data of the game, so the
// loader stops start-up with that message rather than running on a partial table.
#include <string_view>
#include <vector>

#include "tables/IConfig.h"
#include "tables/ICustomerConfig.h"
#include "tables/IFishConfig.h"
#include "tables/IHookConfig.h"
#include "tables/IHookMatConfig.h"
#include "tables/IKnifeConfig.h"
#include "tables/IPropConfig.h"
#include "tables/IRodConfig.h"
#include "tables/IStarRewardConfig.h"
#include "tables/TableResult.h"

/// Sets the fields of `values` named in column 0 from column 1; fields not named keep their
/// value (a reload does not clear the record). Rows with an empty name or value are skipped.
TableResult<IConfig> ParseConfig(std::string_view text, std::string_view source, IConfig values = {});

// Record lists in table order; each key (id, sortId or level) occurs once.
TableResult<std::vector<IFishConfig>> ParseFishConfig(std::string_view text, std::string_view source);
TableResult<std::vector<ICustomerConfig>> ParseCustomerConfig(std::string_view text, std::string_view source);
TableResult<std::vector<IKnifeConfig>> ParseKnifeConfig(std::string_view text, std::string_view source);
TableResult<std::vector<IRodConfig>> ParseRodConfig(std::string_view text, std::string_view source);
TableResult<std::vector<IHookConfig>> ParseHookConfig(std::string_view text, std::string_view source);
TableResult<std::vector<IHookMatConfig>> ParseHookMatConfig(std::string_view text, std::string_view source);
TableResult<std::vector<IPropConfig>> ParsePropConfig(std::string_view text, std::string_view source);
/// Rewards are the pairs of columns (2, 3), (4, 5)... to the end of the row; a pair with an
/// empty field is skipped. Box ids are not keys here: the list keeps every row.
TableResult<std::vector<IStarRewardConfig>> ParseStarRewardConfig(std::string_view text, std::string_view source);
