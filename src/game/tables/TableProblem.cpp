/*
 * Turns a stored table defect into one sentence, in whatever language the caller's `words`
 * supplies. The reason's format is filled first, and its result becomes the last argument of the
 * location's format.
 */
#include "tables/TableProblem.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "tables/TableReasons.h"

const TableReason& TableProblem::Where() const {
    if (line == 0) return TableReasons::InText;
    return column == 0 ? TableReasons::AtLine : TableReasons::AtCell;
}

std::string TableProblem::Say(const std::function<std::string(const TableReason&)>& words) const {
    if (Empty()) return {};
    fmt::dynamic_format_arg_store<fmt::format_context> reasonArgs;
    for (const std::string& arg : args) reasonArgs.push_back(arg);
    const std::string why = fmt::vformat(words(reason), reasonArgs);
    const std::string where = words(Where());
    // These tests mirror Where(), so that each location format gets the arguments it has
    // placeholders for; change both together.
    if (line == 0) return fmt::format(fmt::runtime(where), source, why);
    if (column == 0) return fmt::format(fmt::runtime(where), source, line, why);
    return fmt::format(fmt::runtime(where), source, line, column, why);
}

std::string TableProblem::Written() const {
    return Say([](const TableReason& reason) { return std::string(reason.english); });
}
