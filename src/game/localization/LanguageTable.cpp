/*
 * Parses the localisation table into one key-to-text map per column. Lines and Cells cut the text
 * into views without copying; Parse takes the names from the first line, then decodes and checks
 * each further cell. It stops at the first defect and returns what it has so far, so a caller must
 * look at `problem` before using the maps.
 */
#include "localization/LanguageTable.h"

#include "engine/core/Utf8.h"
#include "engine/platform/Crypto.h"
#include "tables/TableReasons.h"
#include "tables/TableText.h"

namespace {

// The view points into the parsed text and is valid only while that text lives.
struct Line {
    int number;
    std::string_view text;
};

std::vector<Line> Lines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    for (;;) {
        const size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        if (!line.empty()) lines.push_back({number, line});
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 2);
        ++number;
    }
}

// Commas always split, as there is no quoting: "k,,v" gives three cells, the middle one empty.
std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    for (;;) {
        const size_t comma = line.find(',');
        cells.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) return cells;
        line.remove_prefix(comma + 1);
    }
}

}  // namespace

std::vector<std::string> LanguageTable::Columns(std::string_view text) {
    std::vector<std::string> columns;
    const auto lines = Lines(text);
    if (lines.empty()) return columns;
    for (auto cell : Cells(lines.front().text)) columns.emplace_back(cell);
    return columns;
}

LanguageTable::Maps LanguageTable::Parse(std::string_view text, std::string_view source, TableProblem& problem) {
    Maps maps;
    const auto lines = Lines(text);
    const auto fail = [&](int line, std::size_t column, const TableReason& reason, std::vector<std::string> args) {
        problem = {std::string(source), line, static_cast<int>(column), reason, std::move(args)};
    };
    if (lines.empty()) {
        fail(0, 0, TableReasons::NoHeader, {});
        return maps;
    }
    if (lines.size() == 1) {
        // Bare line feeds make the whole table its header: every text would be missing.
        if (problem = BareLineFeedError(text, source); !problem.Empty()) return maps;
    }
    const std::vector<std::string> columns = Columns(text);
    // Indexing creates the map, so a column without any text can still be found by name.
    for (const auto& column : columns) maps[column];
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto cells = Cells(lines[i].text);
        if (cells.size() == 1) continue;
        const int number = lines[i].number;
        if (cells.size() > columns.size()) {
            // Points at the first surplus cell: five cells under three columns report column 4.
            fail(number, columns.size() + 1, TableReasons::TooManyCells,
                 {std::to_string(cells.size()), std::to_string(columns.size())});
            return maps;
        }
        // Kept as written, while LocalInit::Get lowers letters and drops spaces first, so it finds
        // only keys already in that form.
        const std::string key(cells[0]);
        for (size_t j = 1; j < cells.size(); ++j) {
            // The cell count check above keeps `j` within the header; a shorter row just leaves
            // its last columns without the key.
            auto& column = maps[columns[j]];
            if (column.count(key)) {
                fail(number, 1, TableReasons::KeyTwice, {key});
                return maps;
            }
            auto decoded = engine::Crypto::Base64Decode(cells[j]);
            if (!decoded) {
                fail(number, j + 1, TableReasons::NotBase64, {std::string(cells[j])});
                return maps;
            }
            if (const size_t bad = engine::FirstInvalidUtf8(*decoded); bad != std::string::npos) {
                // Both positions are turned from 0-based to 1-based: the cell's column and the bad
                // byte within the decoded text.
                fail(number, j + 1, TableReasons::NotUtf8, {std::string(cells[j]), std::to_string(bad + 1)});
                return maps;
            }
            column[key] = std::move(*decoded);
        }
    }
    return maps;
}
