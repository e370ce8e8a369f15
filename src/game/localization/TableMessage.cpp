/*
 * Turns a table defect into its log form and its player form. The player form comes from handing
 * problem.Say a function that picks the wording of a reason, first through the table, then without
 * it.
 */
#include "localization/TableMessage.h"

#include <fmt/format.h>

namespace {

// The words of the game in the player's language without asking the table.
std::string OwnWords(const TableReason& reason) { return PlayerReadsChinese() ? reason.chinese : reason.english; }

}  // namespace

LocalisedMessage LocaliseTableProblem(const TableProblem& problem) {
    if (problem.Empty()) return {};
    std::string shown;
    try {
        shown = problem.Say([](const TableReason& r) { return LocalisedOr(r.key, r.chinese, r.english); });
    } catch (const fmt::format_error&) {
        const TableReason& where = problem.Where();
        // Both keys and both texts go into one entry, as the exception does not tell which was at
        // fault.
        LogBadLocalisedFormat(fmt::format("{} / {}", where.key, problem.reason.key),
                              LocalisedOr(where.key, where.chinese, where.english) + " / " +
                                  LocalisedOr(problem.reason.key, problem.reason.chinese, problem.reason.english));
        shown = problem.Say(OwnWords);
    }
    return {problem.Written(), std::move(shown)};
}
