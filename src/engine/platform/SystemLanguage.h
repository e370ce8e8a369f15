#pragma once
// The platform's enumeration of languages. The game stores and compares these by their
// enumeration names ("English", "ChineseSimplified"), so the names are part of the
// preferences format and must not change.
#include <optional>
#include <string_view>

namespace engine {

/// The zero value is Unknown, so that an unrecognised name never passes for a real language.
enum class SystemLanguage {
    Unknown,
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,  // Chinese without a known script (a bare "zh" locale)
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

/// The enumeration name, e.g. "ChineseSimplified".
std::string_view SystemLanguageName(SystemLanguage language);
/// The language whose enumeration name is exactly `name` (case matters), else nullopt.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);
/// The BCP 47 tag: "en", "zh", "zh-Hans", "zh-Hant"; "und" for Unknown.
std::string_view SystemLanguageCode(SystemLanguage language);
/// Maps a POSIX locale ("zh_CN.UTF-8", "pt_BR@euro") or a BCP 47 tag ("zh-Hant-TW") to a
/// language. Chinese is split by script or, failing that, by region: CN and SG simplified,
/// TW, HK and MO traditional, none plain Chinese. "C" and "POSIX" are English (their
/// messages are); anything unrecognised is Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

}  // namespace engine
