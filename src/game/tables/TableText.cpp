/*
 * Splits a table text into rows of string views and converts single fields to typed values.
 * SplitTableText gives the candidate rows, and a TableRow is then laid over each to read its
 * columns. Reads do not stop the parser: the first failure is stored through Keep, and later
 * numeric reads return zero. Nothing is copied until Text() or an error message needs it, so the
 * table text must outlive the rows, and each TableLine and source its TableRow.
 */
#include "tables/TableText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tables/TableReasons.h"

namespace {

// The white space that the invariant number format allows around a number.
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimNumberSpace(std::string_view s) {
    while (!s.empty() && IsNumberSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsNumberSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Yields one field more than there are commas: "a,,b" gives "a", "" and "b", and "a," gives "a"
// and "". The result is therefore never empty, which SplitTableText relies on when it calls
// front().
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return fields;
}

}  // namespace

std::vector<TableLine> SplitTableText(std::string_view text) {
    std::vector<TableLine> lines;
    int number = 0;
    for (;;) {
        const size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        // Skipped lines are counted too, so the number matches what an editor shows.
        ++number;
        if (number > 1 && !line.empty()) {
            TableLine row{number, SplitFields(line)};
            if (!row.fields.front().empty()) lines.push_back(std::move(row));
        }
        // Tested after the line is handled, so a last line without CR LF still counts.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 2);
    }
    return lines;
}

TableProblem BareLineFeedError(std::string_view text, std::string_view source) {
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        if (i > 0 && text[i - 1] == '\r') {
            ++line;
            lineStart = i + 1;
            continue;
        }
        // A bare LF with nothing but white space after it hides no rows, so it is let through.
        if (TrimNumberSpace(text.substr(i + 1)).empty()) return {};
        return {std::string(source), line, static_cast<int>(i - lineStart + 1), TableReasons::BareLineFeeds, {}};
    }
    return {};
}

TableRow::TableRow(std::string_view source, const TableLine& line) : source(source), line(line) {}

bool TableRow::HasColumns(std::size_t columns) {
    if (Failed()) return false;
    if (line.fields.size() >= columns) return true;
    // Uses Keep directly because column 0 stands for the whole line; FailWith would turn an index
    // into a column of 1 or more.
    Keep({std::string(source),
          line.number,
          0,
          TableReasons::TooFewColumns,
          {std::to_string(line.fields.size()), std::to_string(columns)}});
    return false;
}

bool TableRow::IsEmpty(std::size_t column) const { return Field(column).empty(); }

// A column past the end reads as an empty field, and so as 0 in the numeric reads; call HasColumns
// first where a short line must be an error.
std::string_view TableRow::Field(std::size_t column) const {
    return column < line.fields.size() ? line.fields[column] : std::string_view{};
}

// Parses `text`, which may be part of the field, but reports the whole field. An empty text is 0,
// while one of white space alone or a lone sign fails.
int TableRow::ParseInt(std::size_t column, std::string_view text) {
    if (Failed() || text.empty()) return 0;
    std::string_view digits = TrimNumberSpace(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    std::int64_t value = 0;
    bool valid = !digits.empty();
    for (char c : digits) {
        if (c < '0' || c > '9') {
            valid = false;
            break;
        }
        value = value * 10 + (c - '0');
        // The limit is one above the largest int so that "-2147483648" still passes. Stopping here
        // also keeps a long run of digits from overflowing the 64-bit value; the range check below
        // then rejects it.
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) break;  // out of range
    }
    if (negative) value = -value;
    if (!valid || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Fail(column, TableReasons::NotInteger, Field(column));
        return 0;
    }
    return static_cast<int>(value);
}

int TableRow::Int(std::size_t column) { return ParseInt(column, Field(column)); }

int TableRow::IntBeforeUnderscore(std::size_t column) {
    const std::string_view field = Field(column);
    // "12_abc" gives 12 and "_abc" gives 0; without "_" find returns npos and substr keeps the
    // whole field.
    return ParseInt(column, field.substr(0, field.find('_')));
}

float TableRow::Float(std::size_t column) {
    const std::string_view field = Field(column);
    if (Failed() || field.empty()) return 0.0f;
    std::string_view number = TrimNumberSpace(field);
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // from_chars takes no "+" and would read "inf" or "nan": the sign is taken above, and only
    // a finite number that starts with a digit or "." is accepted.
    float value = 0.0f;
    const char* end = number.data() + number.size();
    // Also stops a second sign: from_chars would itself accept the "-" left over from "+-5".
    const bool digitFirst =
        !number.empty() && (number.front() == '.' || (number.front() >= '0' && number.front() <= '9'));
    const auto [ptr, ec] = std::from_chars(number.data(), end, value, std::chars_format::general);
    // The test on ptr demands that the whole text was used: "1.5x" stops at the x and fails, while
    // "1e3" is read as 1000.
    if (!digitFirst || ec != std::errc{} || ptr != end || !std::isfinite(value)) {
        Fail(column, TableReasons::NotNumber, field);
        return 0.0f;
    }
    return negative ? -value : value;
}

std::string TableRow::Text(std::size_t column) const { return std::string(Field(column)); }

void TableRow::FailWith(std::size_t column, const TableReason& reason, std::vector<std::string> args) {
    // Callers count columns from 0 and messages from 1, so index 4 is reported as column 5.
    Keep({std::string(source), line.number, static_cast<int>(column + 1), reason, std::move(args)});
}

void TableRow::Keep(TableProblem failure) {
    // The first failure wins, since later ones may merely follow from it.
    if (Failed()) return;
    problem = std::move(failure);
    error = problem.Written();
}
