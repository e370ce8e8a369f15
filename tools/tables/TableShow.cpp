/*
 * Lays out comma-separated text in two passes: it splits the text into rows of fields and finds
 * the widest field of each column, then writes the rows with padding. Widths are counted in
 * terminal cells, not bytes. The fields are views into the caller's text, which must stay alive
 * meanwhile.
 */
#include "TableShow.h"

#include <algorithm>
#include <vector>

namespace {

// Terminal cells of UTF-8 text: CJK and full-width forms take two.
std::size_t Cells(std::string_view s) {
    std::size_t cells = 0;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the character's length. Those of three or four bytes count as two
        // cells, so "aé中" is 1 + 1 + 2 = 4.
        std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        cells += len >= 3 ? 2 : 1;
        i += len;
    }
    return cells;
}

std::vector<std::vector<std::string_view>> Rows(std::string_view text) {
    std::vector<std::vector<std::string_view>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A last line without CR LF puts `start` past the end, which stops the loop.
        start = end + 2;
        if (line.empty()) continue;
        std::vector<std::string_view> fields;
        std::size_t from = 0;
        for (;;) {
            const std::size_t comma = line.find(',', from);
            fields.push_back(line.substr(from, comma == std::string_view::npos ? comma : comma - from));
            if (comma == std::string_view::npos) break;
            from = comma + 1;
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

}  // namespace

std::string ShowTable(std::string_view text) {
    const auto rows = Rows(text);
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        // Rows may differ in length; the longest sets the number of columns.
        if (widths.size() < row.size()) widths.resize(row.size(), 0);
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Cells(row[c]));
    }
    std::string out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (c > 0) line += "  ";
            line += rows[r][c];
            if (c + 1 < rows[r].size()) line.append(widths[c] - Cells(rows[r][c]), ' ');
        }
        out += line + "\n";
        if (r == 0) {
            std::size_t total = 0;
            // Widths 4, 6 and 3 give 4 + 8 + 5 = 17 dashes.
            for (std::size_t c = 0; c < widths.size(); ++c) total += widths[c] + (c ? 2 : 0);
            out += std::string(total, '-') + "\n";
        }
    }
    return out;
}
