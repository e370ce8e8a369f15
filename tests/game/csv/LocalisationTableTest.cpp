// The shipped localisation table: its format, its keys, and that it is the encoding of the
// readable source tools/loccheck/texts.tsv. After editing that source, rewrite the table with
//   KELPMOOR_WRITE_LOCALISATION=1 game_tests --gtest_filter='LocalisationTable.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Crypto.h"
#include "tables/ConfigTables.h"
#include "tables/TableReasons.h"

namespace {

// The two paths below are built from this string. That works because constants of one file are
// initialised in the order they stand, so it has to come first.
const std::string kSource = KELPMOOR_SOURCE_DIR;
const std::string kTablePath = kSource + "/assets/localization/language.txt";
const std::string kTextsPath = kSource + "/tools/loccheck/texts.tsv";

// Binary mode lets CR LF pairs reach the checks unchanged on every platform. A file that cannot be
// opened gives an empty string and no error, so a test has to check for empty text itself.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keeps empty parts and always returns at least one: "a,,b" gives a, an empty part and b, and a
// text ending in the separator gives an empty last part. The separator must not be empty, as find
// would then match at 0 forever.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (;;) {
        const size_t at = text.find(separator);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + separator.size());
    }
}

// The key a lookup of `requested` finds: "\n" escapes become line breaks, spaces go, lower case.
std::string Normalise(std::string requested) {
    std::string key;
    for (size_t i = 0; i < requested.size(); ++i) {
        if (requested[i] == '\\' && i + 1 < requested.size() && requested[i + 1] == 'n') {
            key += '\n';
            ++i;
        } else if (requested[i] != ' ') {
            // tolower needs a value in the unsigned char range, and bytes above 0x7F can be
            // negative as plain char. With the spaces gone, Max Depth becomes maxdepth.
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(requested[i])));
        }
    }
    return key;
}

bool IsUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length n of the sequence: 0xE5, the first byte of 小, has the top
        // bits 1110, so n is 3. A continuation byte or 0xFF in this place matches no pattern and
        // gives 0.
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // The length has to be checked before the loop below, which would otherwise read past the
        // end of a sequence that is cut short.
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        }
        i += n;
    }
    return true;
}

// `columns` includes the key column but the lists in `texts` do not, so the text for columns[j] is
// at index j - 1.
struct Decoded {
    std::vector<std::string> columns;
    std::map<std::string, std::vector<std::string>> texts;  // key -> text per column after the key
};

// Everything wrong with a table text as the game reads it; empty when it is sound and holds
// every key of `required` (as the code requests them) in every language column.
std::vector<std::string> CheckTable(std::string_view text, const std::vector<std::string>& required,
                                    Decoded* out = nullptr) {
    std::vector<std::string> problems;
    Decoded table;
    std::vector<std::string> lines;
    // Blank lines are dropped here, so the line numbers reported below count only the lines that
    // are left.
    for (std::string& line : Split(text, "\r\n")) {
        if (!line.empty()) lines.push_back(std::move(line));
    }
    if (lines.empty()) return {"the table is empty"};
    // Without CR LF the split finds no line end and the whole table lands in one line; a line feed
    // inside that line gives it away.
    if (lines.size() == 1 && lines[0].find('\n') != std::string::npos) problems.push_back("lines must end in CR LF");
    table.columns = Split(lines[0], ",");
    if (table.columns.size() < 2) problems.push_back("the header names no language column");
    for (size_t n = 1; n < lines.size(); ++n) {
        const std::vector<std::string> cells = Split(lines[n], ",");
        // A row with nothing after its key is no entry: it is neither stored nor reported, but a
        // required key in it then counts as missing.
        if (cells.size() == 1) continue;
        const std::string where = "line " + std::to_string(n + 1) + " (" + cells[0] + "): ";
        if (cells.size() > table.columns.size()) {
            problems.push_back(where + "more cells than the header");
            continue;
        }
        if (cells[0] != Normalise(cells[0])) problems.push_back(where + "key is not lower-case without spaces");
        if (table.texts.count(cells[0])) problems.push_back(where + "duplicate key " + cells[0]);
        std::vector<std::string> texts;
        for (size_t j = 1; j < table.columns.size(); ++j) {
            // A row shorter than the header is filled up with empty cells, so under the columns cn
            // and en a row with one text is reported as having no en text.
            const std::string cell = j < cells.size() ? cells[j] : "";
            const auto decoded = engine::Crypto::Base64Decode(cell);
            if (!decoded) {
                problems.push_back(where + "'" + cell + "' is not Base64");
            } else if (!IsUtf8(*decoded)) {
                problems.push_back(where + "column " + table.columns[j] + " is not UTF-8");
            } else if (decoded->empty()) {
                problems.push_back(where + "no " + table.columns[j] + " text");
            }
            // Pushed for a bad cell too, so that the list keeps one text per language column and
            // the indexes stay in step.
            texts.push_back(decoded.value_or(""));
        }
        // emplace leaves an existing entry alone, so of two rows with the same key the texts of
        // the first one stay.
        table.texts.emplace(cells[0], std::move(texts));
    }
    for (const std::string& key : required) {
        if (!table.texts.count(Normalise(key))) problems.push_back("missing key " + Normalise(key));
    }
    if (out) *out = std::move(table);
    return problems;
}

// texts.tsv: a header, then key, Chinese, English per line, tab-separated; "#" lines are notes.
std::string EncodeSource(std::string_view source) {
    std::string table;
    // Lines are split at LF alone, so the source has to be saved with LF line ends; a CR would
    // stay in the last cell and be encoded with it.
    for (std::string line : Split(source, "\n")) {
        if (line.empty() || line[0] == '#') continue;
        // The first line that is neither blank nor a note is the header, recognised by nothing
        // having been written yet.
        const bool header = table.empty();
        std::vector<std::string> cells = Split(line, "\t");
        for (size_t j = 0; j < cells.size(); ++j) {
            std::string text;
            for (size_t i = 0; i < cells[j].size(); ++i) {
                // A backslash followed by n becomes one real line break before the text is
                // encoded, so in a text column the break is hidden inside the Base64 and cannot be
                // taken for a line end of the table.
                const bool escape = cells[j][i] == '\\' && i + 1 < cells[j].size() && cells[j][i + 1] == 'n';
                text += escape ? '\n' : cells[j][i];
                i += escape ? 1 : 0;
            }
            // Keys and header stay readable. The Base64 alphabet has no comma, so a text may
            // contain commas without splitting its cell.
            table += (j ? "," : "") + (j == 0 || header ? text : engine::Crypto::Base64Encode(text));
        }
        table += "\r\n";
    }
    return table;
}

std::string ShippedTable(const char* name) { return ReadText(kSource + "/assets/csv/" + name + ".txt"); }

// Every key the game's code asks the table for.
std::vector<std::string> RequiredKeys() {
    // Capitals do no harm, since CheckTable normalises each key before looking for it. Equipment
    // repeats an id over several levels, so the list holds duplicates, which only repeat a lookup.
    std::vector<std::string> keys = {"maxdepth", "depthappear", "fish", "food", "feed", "help", "Unlimited",
                                     "knifeDesc", "rodDesc", "hookDesc", "hookMatDesc",
                                     // captions of the main screen's localised labels
                                     "shop", "album", "fishbasket", "nextcustomer", "depth", "catch", "time"};
    for (const auto& k : ParseKnifeConfig(ShippedTable("KnifeConfig"), "csv/KnifeConfig").Value())
        keys.push_back("knife_" + std::to_string(k.id));
    for (const auto& r : ParseRodConfig(ShippedTable("RodConfig"), "csv/RodConfig").Value())
        keys.push_back("rod_" + std::to_string(r.id));
    for (const auto& h : ParseHookConfig(ShippedTable("HookConfig"), "csv/HookConfig").Value())
        keys.push_back("hook_" + std::to_string(h.id));
    for (const auto& m : ParseHookMatConfig(ShippedTable("HookMatConfig"), "csv/HookMatConfig").Value())
        keys.push_back("hookMat_" + std::to_string(m.id));
    for (const auto& f : ParseFishConfig(ShippedTable("FishConfig"), "csv/FishConfig").Value()) keys.push_back(f.name);
    for (const auto& c : ParseCustomerConfig(ShippedTable("CustomerConfig"), "csv/CustomerConfig").Value())
        keys.push_back(c.name);
    for (const auto& p : ParsePropConfig(ShippedTable("PropConfig"), "csv/PropConfig").Value()) keys.push_back(p.name);
    return keys;
}

}  // namespace

TEST(LocalisationTable, CheckerReadsASoundTable) {
    Decoded table;
    // The request Fish finds the key fish, and the row that holds only lone is passed over without
    // a problem.
    EXPECT_TRUE(CheckTable("key,cn\r\nfish,5bCP6bG8\r\nlone\r\n", {"Fish"}, &table).empty());
    EXPECT_EQ(table.columns, (std::vector<std::string>{"key", "cn"}));
    EXPECT_EQ(table.texts.at("fish"), (std::vector<std::string>{"小鱼"}));
}

TEST(LocalisationTable, CheckerFindsEachDefect) {
    struct Case {
        const char* text;
        std::vector<std::string> required;
        const char* problem;
    } cases[] = {
        {"key,cn\r\nfish,5bCP6bG8\r\n", {"Max Depth"}, "missing key maxdepth"},
        {"key,cn\r\nfish,5bCP6bG8\r\nfish,5bCP\r\n", {}, "line 3 (fish): duplicate key fish"},
        {"key,cn\r\nfish,5bCP6bG*\r\n", {}, "line 2 (fish): '5bCP6bG*' is not Base64"},
        {"key,cn\r\nfish,5bCP6bG8,5bCP6bG8\r\n", {}, "line 2 (fish): more cells than the header"},
        {"key,cn,en\r\nfish,5bCP6bG8\r\n", {}, "line 2 (fish): no en text"},
        {"key,cn\r\nFish,5bCP6bG8\r\n", {}, "line 2 (Fish): key is not lower-case without spaces"},
        {"key,cn\r\nfish,/w==\r\n", {}, "line 2 (fish): column cn is not UTF-8"},
        {"key,cn\nfish,5bCP6bG8\n", {"fish"}, "lines must end in CR LF"},
    };
    // The expected problem is searched for among all that were found, because one defect can cause
    // several: the LF-only text also leaves the key fish missing.
    for (const Case& c : cases) {
        const std::vector<std::string> problems = CheckTable(c.text, c.required);
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.problem << " not among " << ::testing::PrintToString(problems);
    }
}

TEST(LocalisationTable, ShippedTableHoldsEveryKeyTheGameAsksFor) {
    const std::string text = ReadText(kTablePath);
    ASSERT_FALSE(text.empty()) << kTablePath;
    Decoded table;
    const std::vector<std::string> problems = CheckTable(text, RequiredKeys(), &table);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    EXPECT_EQ(table.columns, (std::vector<std::string>{"key", "cn", "en"}));
    EXPECT_EQ(table.texts.at("fish"), (std::vector<std::string>{"鱼", "Fish"}));
}

TEST(LocalisationTable, ShippedTableIsTheEncodedSource) {
    const std::string expected = EncodeSource(ReadText(kTextsPath));
    ASSERT_FALSE(expected.empty()) << kTextsPath;
    // Only the presence of the variable counts, not its value. The temporary stream is closed at
    // the end of its statement, so the comparison below already reads the finished file.
    if (std::getenv("KELPMOOR_WRITE_LOCALISATION")) {
        std::ofstream(kTablePath, std::ios::binary) << expected;
    }
    // Comparing down to a bool keeps a mismatch from printing both whole tables.
    EXPECT_TRUE(ReadText(kTablePath) == expected)
        << "assets/localization/language.txt differs from tools/loccheck/texts.tsv; rewrite it with "
           "KELPMOOR_WRITE_LOCALISATION=1 game_tests --gtest_filter='LocalisationTable.*'";
}

// A defect of a table reads on screen from these rows: the first column as the game says it, the
// English one exactly as logs and the table checker print it.
TEST(LocalisationTable, EveryTableReasonReadsAsTheGameWritesIt) {
    Decoded table;
    // The returned problems are ignored here, as ShippedTableHoldsEveryKeyTheGameAsksFor reports
    // them; only the decoded texts matter.
    CheckTable(ReadText(kTablePath), {}, &table);
    for (const TableReason* reason : TableReasons::All) {
        const auto texts = table.texts.find(reason->key);
        ASSERT_NE(texts, table.texts.end()) << reason->key;
        // The whole list is compared, so the table must hold just these two language columns in
        // this order; a third one would fail here.
        EXPECT_EQ(texts->second, (std::vector<std::string>{reason->chinese, reason->english})) << reason->key;
    }
}
