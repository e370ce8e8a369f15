/*
 * Reads each configuration table, runs it through its parser and gathers every defect into one
 * list. A table that fails as a whole is parsed again row by row, so that one bad row does not
 * hide the others. Tables that parse leave their records in a shared struct, and once all have
 * been read the rules that span several tables, and the localisation keys they name, are checked
 * against it. A table that could not be read or parsed is left out of those later checks.
 */
#include "TableCheck.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "localization/LanguageTable.h"
#include "tables/ConfigTables.h"
#include "tables/GameConfig.h"
#include "tables/TableText.h"

namespace {

namespace fs = std::filesystem;

// Collects defects into the caller's vector, which it holds by reference and which must therefore
// outlive it. Order is the order of discovery.
class Report {
public:
    explicit Report(std::vector<TableDefect>& out) : out(out) {}

    // Two defects with the same text count as one. CheckTable depends on this, since it can meet
    // the same defect in a single row and again in the whole table.
    void Add(const std::string& file, int line, int column, std::string reason) {
        TableDefect d{file, line, column, std::move(reason)};
        if (seen.insert(d.Text()).second) out.push_back(std::move(d));
    }

    // Parser messages read "<source> line L column C: reason" or "<source>: reason".
    void AddParserMessage(const std::string& file, const std::string& message) {
        static const std::regex located(R"(^.* line (\d+) column (\d+): (.*)$)");
        std::smatch m;
        if (std::regex_match(message, m, located)) {
            Add(file, std::stoi(m[1]), std::stoi(m[2]), m[3]);
            return;
        }
        // Without a position the text after the first ": " is the reason, or the whole message if
        // there is none. Line and column 0 mark the defect as belonging to the whole file.
        const auto colon = message.find(": ");
        Add(file, 0, 0, colon == std::string::npos ? message : message.substr(colon + 2));
    }

private:
    std::vector<TableDefect>& out;
    std::set<std::string> seen;
};

// Binary mode hands over the bytes as stored, which the check for CR LF needs. An empty file gives
// an empty string; nullopt is for a file that cannot be opened or whose stream went bad.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

void CheckLineEnds(Report& report, const std::string& file, const std::string& text) {
    int line = 1, first = 0, count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        if (i == 0 || text[i - 1] != '\r') {
            if (count++ == 0) first = line;
        }
        ++line;
    }
    if (count > 0)
        report.Add(file, first, 0, fmt::format("line ends in LF only ({} such lines); tables need CR LF", count));
}

// A text holding only the header and `line`, at its own line number, so a parser reports
// that row's defect even when an earlier row already stops the whole table.
std::string Isolated(std::string_view text, const TableLine& line) {
    const std::size_t headerEnd = text.find("\r\n");
    std::string out(text.substr(0, headerEnd));
    for (int n = 1; n < line.number; ++n) out += "\r\n";
    for (std::size_t i = 0; i < line.fields.size(); ++i) {
        if (i) out += ',';
        out += line.fields[i];
    }
    return out + "\r\n";
}

// Lines of the records in table order: the parsers keep one record per candidate row.
std::vector<int> RecordLines(std::string_view text) {
    std::vector<int> lines;
    for (const auto& l : SplitTableText(text)) lines.push_back(l.number);
    return lines;
}

// Returns the result of parsing the whole text, so that the caller can go on to use the records.
// `parse` is called with a text and a source name, and its result must offer Ok() and Error().
template <typename Parse>
auto CheckTable(Report& report, const std::string& file, const std::string& text, Parse parse,
                const std::string& source) {
    CheckLineEnds(report, file, text);
    auto whole = parse(text, source);
    const auto lines = SplitTableText(text);
    // Rows are tried alone only after the whole has failed. The whole table's own message is added
    // last, for defects that no single row shows; where a row has already given the same one,
    // Report drops it.
    if (!whole.Ok()) {
        for (const auto& line : lines) {
            auto single = parse(Isolated(text, line), source);
            if (!single.Ok()) report.AddParserMessage(file, single.Error());
        }
        report.AddParserMessage(file, whole.Error());
    } else if (lines.empty() && text.find_first_not_of("\r\n") != std::string::npos) {
        // The parser was content but there is no row, as with a header standing alone. A file that
        // is empty or holds nothing but line ends does not get this report.
        report.Add(file, 0, 0, "the table holds text but no rows");
    }
    return whole;
}

// Serves any record type with `level` and `price`. Record i is matched with row i, which gives the
// line to report; call it only with records parsed from this same text.
template <typename Record>
void CheckLevels(Report& report, const std::string& file, const std::string& text, const std::vector<Record>& records) {
    const auto lines = RecordLines(text);
    for (std::size_t i = 0; i < records.size() && i < lines.size(); ++i) {
        // The level is compared with the row's position, so one gap marks every row after it:
        // levels 1, 2, 4, 5 are reported at both 4 and 5.
        const int expected = static_cast<int>(i) + 1;
        if (records[i].level != expected)
            report.Add(file, lines[i], 1,
                       fmt::format("level {} where level {} belongs (levels run 1, 2, 3... without gaps)",
                                   records[i].level, expected));
        // The last level buys nothing, so its price may be 0.
        const bool last = i + 1 == records.size();
        // Equal prices pass; only a fall is reported. Prices 100, 300, 200 are reported at the
        // third level, while 100, 300, 0 pass because the 0 is on the last one.
        if (i > 0 && records[i].price < records[i - 1].price && !(last && records[i].price == 0))
            report.Add(file, lines[i], 0,
                       fmt::format("price {} of level {} is below the {} of level {}", records[i].price,
                                   records[i].level, records[i - 1].price, records[i - 1].level));
    }
}

// What the cross-table checks need. An empty optional means that the table was not read or did not
// parse, and the checks using it are skipped. Whenever an optional is filled its text is in
// `texts` too, because CheckTables stores the text before parsing; the `at` calls rely on that.
struct Tables {
    std::optional<std::vector<IFishConfig>> fish;
    std::optional<std::vector<ICustomerConfig>> customers;
    std::optional<std::vector<IRodConfig>> rods;
    std::optional<std::vector<IPropConfig>> props;
    std::optional<std::vector<IStarRewardConfig>> boxes;
    std::map<std::string, std::string> texts;  // table name -> text
};

// Moves the records out of a good result; a failed one leaves the slot empty.
template <typename Result, typename Slot>
void Keep(Result result, Slot& slot) {
    if (result.Ok()) slot = std::move(result).Value();
}

// Only these two types count for the depth rule and the star total; species of other types are
// passed over in both.
bool InWater(const IFishConfig& f) {
    return f.type == static_cast<int>(GameConfig::FishType::Fish) ||
           f.type == static_cast<int>(GameConfig::FishType::Debris);
}

void CheckAcross(Report& report, const fs::path& csv, const Tables& t) {
    if (t.fish && t.rods && !t.rods->empty()) {
        // The longest line of any rod is the limit, and a species starting exactly there is
        // reported too: with a reach of 30 m, a minimum depth of 30 fails and 29 passes. An empty
        // rod table skips the rule, as a reach of 0 would condemn every species from depth 0 on.
        int reach = 0;
        for (const auto& r : *t.rods) reach = std::max(reach, r.length);
        const auto lines = RecordLines(t.texts.at("FishConfig"));
        for (std::size_t i = 0; i < t.fish->size() && i < lines.size(); ++i) {
            const auto& f = (*t.fish)[i];
            if (InWater(f) && f.minDepth >= reach)
                report.Add((csv / "FishConfig.txt").string(), lines[i], 11,
                           fmt::format("species {} lives from {} m, but the longest line reaches {} m", f.id,
                                       f.minDepth, reach));
        }
    }
    if (t.fish && t.boxes) {
        // The most stars the album can give. A box asking for exactly this many passes: with a
        // total of 90, a condition of 90 is fine and 91 is reported.
        int total = 0;
        for (const auto& f : *t.fish)
            if (InWater(f)) total += f.star;
        const auto lines = RecordLines(t.texts.at("StarRewardConfig"));
        for (std::size_t i = 0; i < t.boxes->size() && i < lines.size(); ++i) {
            const auto& box = (*t.boxes)[i];
            if (box.condition > total)
                report.Add((csv / "StarRewardConfig.txt").string(), lines[i], 2,
                           fmt::format("box {} needs {} stars, but the album holds {}", box.id, box.condition, total));
            // Without a parsed prop table every reward would look unknown, so only the star rule
            // above applies.
            if (!t.props) continue;
            for (const auto& [prop, amount] : box.rewards) {
                bool known = false;
                for (const auto& p : *t.props) known = known || p.id == prop;
                if (!known)
                    report.Add((csv / "StarRewardConfig.txt").string(), lines[i], 0,
                               fmt::format("box {} pays prop {}, which csv/PropConfig lacks", box.id, prop));
            }
        }
    }
}

void CheckLocalisation(Report& report, const fs::path& root, const Tables& t) {
    const fs::path path = root / "localization" / "language.txt";
    const std::string file = path.string();
    const auto text = ReadFile(path);
    if (!text) {
        report.Add(file, 0, 0, "cannot be read");
        return;
    }
    CheckLineEnds(report, file, *text);
    TableProblem problem;
    const auto maps = LanguageTable::Parse(*text, "localization/language", problem);
    if (!problem.Empty()) {
        // The maps of a table that failed to parse are not used, as each key missing from them
        // would bring a misleading report.
        report.AddParserMessage(file, problem.Written());
        return;
    }
    const auto columns = LanguageTable::Columns(*text);
    // The column at index 1 is the one whose texts are checked, so there must be at least two.
    // Keys lacking only in later columns are not reported here.
    if (columns.size() < 2) return;
    const auto& first = maps.at(columns[1]);
    // A missing key has no line in the language file, so the report is on the file as a whole and
    // its text names the table row that wants the key. Two rows wanting the same key give two
    // reports.
    auto need = [&](const std::string& key, const std::string& user, int line) {
        if (!first.contains(key))
            report.Add(file, 0, 0, fmt::format("key '{}' (used by {} line {}) has no text", key, user, line));
    };
    if (t.fish) {
        const auto lines = RecordLines(t.texts.at("FishConfig"));
        for (std::size_t i = 0; i < t.fish->size() && i < lines.size(); ++i)
            need((*t.fish)[i].name, "csv/FishConfig", lines[i]);
    }
    if (t.customers) {
        const auto lines = RecordLines(t.texts.at("CustomerConfig"));
        for (std::size_t i = 0; i < t.customers->size() && i < lines.size(); ++i)
            need((*t.customers)[i].name, "csv/CustomerConfig", lines[i]);
    }
}

}  // namespace

std::string TableDefect::Text() const {
    if (line == 0) return fmt::format("{}: {}", file, reason);
    if (column == 0) return fmt::format("{}:{}: {}", file, line, reason);
    return fmt::format("{}:{}:{}: {}", file, line, column, reason);
}

// Order and content matter to the callers: TablesRoot recognises a tables folder by the first
// name, and the last branch in CheckTables treats any name it does not know as PropConfig. A new
// table needs its own branch there.
const std::vector<std::string>& TableNames() {
    static const std::vector<std::string> names = {"Config",        "FishConfig",       "CustomerConfig",
                                                   "KnifeConfig",   "RodConfig",        "HookConfig",
                                                   "HookMatConfig", "StarRewardConfig", "PropConfig"};
    return names;
}

// `dir` counts as the csv/ folder only if it holds the first table and has no csv/ of its own. It
// is made absolute first because a bare "csv" has no parent to return.
fs::path TablesRoot(const fs::path& dir) {
    std::error_code ec;
    const bool holdsTables = fs::is_regular_file(dir / (TableNames().front() + ".txt"), ec);
    if (!holdsTables || fs::is_directory(dir / "csv", ec)) return dir;
    fs::path csv = fs::absolute(dir, ec);
    if (!csv.has_filename()) csv = csv.parent_path();  // "assets/csv/"
    return csv.parent_path();
}

std::vector<TableDefect> CheckTables(const fs::path& root) {
    std::vector<TableDefect> defects;
    Report report(defects);
    Tables t;
    const fs::path csv = root / "csv";
    for (const auto& name : TableNames()) {
        const fs::path path = csv / (name + ".txt");
        const std::string file = path.string();
        const auto text = ReadFile(path);
        if (!text) {
            report.Add(file, 0, 0, "cannot be read");
            continue;
        }
        // Stored before parsing, so that the later checks can find a record's line again.
        t.texts[name] = *text;
        const std::string source = "csv/" + name;
        if (name == "Config") {
            CheckTable(
                report, file, *text, [](std::string_view s, std::string_view src) { return ParseConfig(s, src); },
                source);
        } else if (name == "FishConfig") {
            Keep(CheckTable(report, file, *text, ParseFishConfig, source), t.fish);
        } else if (name == "CustomerConfig") {
            Keep(CheckTable(report, file, *text, ParseCustomerConfig, source), t.customers);
        } else if (name == "KnifeConfig") {
            auto r = CheckTable(report, file, *text, ParseKnifeConfig, source);
            if (r.Ok()) CheckLevels(report, file, *text, r.Value());
        } else if (name == "RodConfig") {
            auto r = CheckTable(report, file, *text, ParseRodConfig, source);
            if (r.Ok()) CheckLevels(report, file, *text, r.Value());
            // Has to follow CheckLevels, since the records are moved out of `r` here.
            Keep(std::move(r), t.rods);
        } else if (name == "HookConfig") {
            auto r = CheckTable(report, file, *text, ParseHookConfig, source);
            if (r.Ok()) CheckLevels(report, file, *text, r.Value());
        } else if (name == "HookMatConfig") {
            auto r = CheckTable(report, file, *text, ParseHookMatConfig, source);
            if (r.Ok()) CheckLevels(report, file, *text, r.Value());
        } else if (name == "StarRewardConfig") {
            Keep(CheckTable(report, file, *text, ParseStarRewardConfig, source), t.boxes);
        } else {
            Keep(CheckTable(report, file, *text, ParsePropConfig, source), t.props);
        }
    }
    // Both need the loop to be finished: they compare tables with one another, whatever order
    // those were loaded in.
    CheckAcross(report, csv, t);
    CheckLocalisation(report, root, t);
    return defects;
}
