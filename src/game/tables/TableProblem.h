#pragma once
// A defect found in a shipped table, kept apart from its words: logs, the table checker and
// support read it in English as "source line L column C: reason", and the player's screen says
// the same in the player's language (the localisation layer does that; the tables do not
// depend on it).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Why a table is refused. `english` is the reason as logs and tools print it, `chinese` the
/// game's own words for the player; both are fmt formats over the problem's arguments, and
/// `key` is the localisation key whose columns translate `chinese`.
struct TableReason {
    const char* key = nullptr;
    const char* english = "";
    const char* chinese = "";
};

struct TableProblem {
    /// Names the table: its resource key ("csv/FishConfig") or the file it came from.
    std::string source;
    /// 1-based; 0 when the problem is the text as a whole.
    int line = 0;
    /// 1-based; 0 when the problem is the whole line.
    int column = 0;
    TableReason reason;
    /// The reason's arguments (values, counts), already as text.
    std::vector<std::string> args;

    bool Empty() const { return reason.key == nullptr; }
    /// How the location reads: "source: …", "source line L: …" or "source line L column C: …".
    const TableReason& Where() const;
    /// The whole message with the reason's and the location's format each given by `words`;
    /// throws fmt::format_error when a format does not fit its arguments. Empty for no problem.
    std::string Say(const std::function<std::string(const TableReason&)>& words) const;
    /// The whole message in English, e.g. "csv/FishConfig line 12 column 5: 'x' is not an
    /// integer"; empty for no problem.
    std::string Written() const;
};
