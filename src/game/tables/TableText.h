#pragma once
// The text format shared by the configuration tables: lines end in CR LF (nothing else breaks
// a line), line 1 is a header, fields are split at every "," with no quoting and no trimming.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "tables/TableProblem.h"

/// One candidate row of a table text.
struct TableLine {
    int number = 0;                        ///< 1-based line in the text; the header is line 1
    std::vector<std::string_view> fields;  ///< views into the text given to SplitTableText
};

/// The candidate rows of `text`, in order: the header, empty lines and lines whose first field
/// is empty are left out. The views stay valid as long as `text` does.
std::vector<TableLine> SplitTableText(std::string_view text);

/// A text that yields no rows only because its lines end in a bare LF ("\n" without "\r")
/// would load as an empty table and quietly break the game: the problem naming the line and
/// column of the first such LF followed by more text, else an empty one.
TableProblem BareLineFeedError(std::string_view text, std::string_view source);

/// Typed reads of one line's fields. The first failure is kept as a problem naming the source,
/// the line and the 1-based column; later reads then return defaults, so a parser can read a
/// whole row and check `Failed()` once.
class TableRow {
public:
    /// `source` names the table in messages, e.g. "csv/FishConfig".
    TableRow(std::string_view source, const TableLine& line);

    /// Fails unless the line holds at least `columns` fields.
    bool HasColumns(std::size_t columns);
    std::size_t FieldCount() const { return line.fields.size(); }
    bool IsEmpty(std::size_t column) const;

    /// Decimal integer, optional sign, white space around allowed; an empty field reads as 0.
    int Int(std::size_t column);
    /// The integer before the first "_" (what follows is an editor's label); a field without
    /// "_" is read whole.
    int IntBeforeUnderscore(std::size_t column);
    /// Decimal number with "." as the decimal point; an empty field reads as 0.
    float Float(std::size_t column);
    /// The field verbatim.
    std::string Text(std::size_t column) const;

    /// Records a failure of the row's own making (a duplicate key, an unknown field name) at the
    /// 0-based `column`, with the reason's arguments.
    template <typename... Args>
    void Fail(std::size_t column, const TableReason& reason, const Args&... args) {
        FailWith(column, reason, {fmt::format("{}", args)...});
    }
    bool Failed() const { return !problem.Empty(); }
    /// The first failure in English (TableProblem::Written); empty while none.
    const std::string& Error() const { return error; }
    const TableProblem& Problem() const { return problem; }
    int LineNumber() const { return line.number; }

private:
    std::string_view Field(std::size_t column) const;
    int ParseInt(std::size_t column, std::string_view text);
    void FailWith(std::size_t column, const TableReason& reason, std::vector<std::string> args);
    void Keep(TableProblem failure);

    std::string_view source;
    const TableLine& line;
    TableProblem problem;
    std::string error;
};
