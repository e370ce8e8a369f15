#pragma once
// The texts the game's code shows by key (toasts, captions it sets as it runs, formats with
// words). `written` is the text as the game was written (Chinese): it shows while no table is
// loaded, before start-up has read it and in worlds built without the service.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

/// The text of `key` in the current language; `written` when there is no table or it lacks
/// the key in every column.
std::string Localised(std::string_view key, std::string_view written);

/// True when the player's language is Chinese, the game's own, or no language service is there.
bool PlayerReadsChinese();

/// Localised(key, written), except that while no table is loaded a player whose language is
/// not Chinese reads `english`: for what start-up says when the table itself is at fault.
std::string LocalisedOr(std::string_view key, std::string_view written, std::string_view english);

/// Logs a table text that is no format for its arguments.
void LogBadLocalisedFormat(std::string_view key, std::string_view format);

/// Localised(key, written) used as a fmt format with `args`; a table text that does not fit
/// the arguments is logged and `written` is used instead, so a damaged cell never throws.
template <typename... Args>
std::string LocalisedFormat(std::string_view key, std::string_view written, const Args&... args) {
    const std::string format = Localised(key, written);
    try {
        return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error&) {
        LogBadLocalisedFormat(key, format);
        return fmt::format(fmt::runtime(written), args...);
    }
}

/// A message the code composes for the player from a reason: the log keeps it as written,
/// the player reads `shown`, in the current language.
struct LocalisedMessage {
    std::string written;
    std::string shown;

    /// Words that read the same in every language: a system's error text, a parser's reason.
    static LocalisedMessage Same(std::string text) { return {text, std::move(text)}; }
    bool Empty() const { return written.empty(); }
};

/// LocalisedFormat(key, written, args...) shown, fmt::format(written, args...) written.
template <typename... Args>
LocalisedMessage LocaliseMessage(std::string_view key, std::string_view written, const Args&... args) {
    return {fmt::format(fmt::runtime(written), args...), LocalisedFormat(key, written, args...)};
}
