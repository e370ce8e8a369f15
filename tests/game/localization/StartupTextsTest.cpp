// Start-up's own words, shown when the localisation table cannot be read, read exactly as the
// table's rows for the same keys do.
#include "localization/StartupTexts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>

namespace {

// key -> (Chinese, English) from the table's readable source.
std::map<std::string, std::pair<std::string, std::string>> SourceRows() {
    std::ifstream in(std::string(KELPMOOR_SOURCE_DIR) + "/tools/loccheck/texts.tsv", std::ios::binary);
    std::map<std::string, std::pair<std::string, std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t first = line.find('\t');
        const size_t second = line.find('\t', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        rows[line.substr(0, first)] = {line.substr(first + 1, second - first - 1), line.substr(second + 1)};
    }
    return rows;
}

TEST(StartupTexts, EachReadsAsTheTablesRowForItsKey) {
    const auto rows = SourceRows();
    ASSERT_FALSE(rows.empty());
    for (const OwnText* text : StartupTexts::All) {
        const auto row = rows.find(text->key);
        ASSERT_NE(row, rows.end()) << text->key;
        EXPECT_EQ(row->second, std::make_pair(std::string(text->chinese), std::string(text->english))) << text->key;
    }
}

}  // namespace
