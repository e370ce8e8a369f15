/*
 * Keeps one table that ties each language to its enumeration name, its tag and its alternative
 * codes, and answers lookups in both directions from it. Going from language to text indexes the
 * table by enum value, while going from text to language scans the rows. A locale is cut down to
 * its language, script and region parts in lower case first; Chinese is then decided by script and
 * region instead of by the table.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// The views refer to string literals, so rows can be copied and returned from freely. Unused alias
// slots are empty views, which an empty code would match.
struct LanguageInfo {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;
    // Other ISO 639 codes that locales use for the same entry (old, regional or 3-letter).
    std::array<std::string_view, 3> aliases{};
};

using enum SystemLanguage;

// Row i must describe enum value i, since Info indexes by value: English is 13 and Languages[13]
// holds "en". A language added to the enum needs its row at the same place and a larger array
// size.
constexpr std::array<LanguageInfo, 44> Languages{{
    {Unknown, "Unknown", "und"},
    {Afrikaans, "Afrikaans", "af"},
    {Arabic, "Arabic", "ar"},
    {Basque, "Basque", "eu"},
    {Belarusian, "Belarusian", "be"},
    {Bulgarian, "Bulgarian", "bg"},
    {Catalan, "Catalan", "ca"},
    {Chinese, "Chinese", "zh"},
    {ChineseSimplified, "ChineseSimplified", "zh-Hans"},
    {ChineseTraditional, "ChineseTraditional", "zh-Hant"},
    {Czech, "Czech", "cs"},
    {Danish, "Danish", "da"},
    {Dutch, "Dutch", "nl"},
    {English, "English", "en"},
    {Estonian, "Estonian", "et"},
    {Faroese, "Faroese", "fo"},
    {Finnish, "Finnish", "fi"},
    {French, "French", "fr"},
    {German, "German", "de"},
    {Greek, "Greek", "el"},
    {Hebrew, "Hebrew", "he", {"iw"}},
    {Hindi, "Hindi", "hi"},
    {Hungarian, "Hungarian", "hu"},
    {Icelandic, "Icelandic", "is"},
    {Indonesian, "Indonesian", "id", {"in"}},
    {Italian, "Italian", "it"},
    {Japanese, "Japanese", "ja"},
    {Korean, "Korean", "ko"},
    {Latvian, "Latvian", "lv"},
    {Lithuanian, "Lithuanian", "lt"},
    {Norwegian, "Norwegian", "no", {"nb", "nn"}},
    {Polish, "Polish", "pl"},
    {Portuguese, "Portuguese", "pt"},
    {Romanian, "Romanian", "ro"},
    {Russian, "Russian", "ru"},
    {SerboCroatian, "SerboCroatian", "sh", {"hr", "sr", "bs"}},
    {Slovak, "Slovak", "sk"},
    {Slovenian, "Slovenian", "sl"},
    {Spanish, "Spanish", "es"},
    {Swedish, "Swedish", "sv"},
    {Thai, "Thai", "th"},
    {Turkish, "Turkish", "tr"},
    {Ukrainian, "Ukrainian", "uk"},
    {Vietnamese, "Vietnamese", "vi"},
}};

const LanguageInfo& Info(SystemLanguage language) {
    // A negative value turns into a huge index, so it fails the bounds test like one past the end
    // and gets the Unknown row.
    const auto index = static_cast<size_t>(language);
    return index < Languages.size() ? Languages[index] : Languages[0];
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Expects lower-case parts. The script wins over the region, so "zh-Hant-CN" is traditional.
SystemLanguage ChineseFor(std::string_view script, std::string_view region) {
    if (script == "hans") return ChineseSimplified;
    if (script == "hant") return ChineseTraditional;
    if (region == "cn" || region == "sg") return ChineseSimplified;
    if (region == "tw" || region == "hk" || region == "mo") return ChineseTraditional;
    return Chinese;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) { return Info(language).name; }

// "Unknown" is a name in the table too, so it gives SystemLanguage::Unknown and not nullopt.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    for (const auto& info : Languages) {
        if (info.name == name) return info.language;
    }
    return std::nullopt;
}

std::string_view SystemLanguageCode(SystemLanguage language) { return Info(language).code; }

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // Codeset (".UTF-8") and modifier ("@euro") say nothing about the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Compared after the codeset is cut, so "C.UTF-8" is English, and before lower-casing, so a
    // plain "c" is not.
    if (locale == "C" || locale == "POSIX") return English;

    // Must outlive `rest`, `code`, `script` and `region`, which are all views into it.
    const std::string text = Lower(locale);
    std::string_view rest = text;
    // Cuts the next part off `rest` at either separator. Once the text is used up it returns an
    // empty part, which ends the loop below.
    auto next = [&rest]() {
        const size_t end = rest.find_first_of("_-");
        std::string_view part = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        return part;
    };
    const std::string_view code = next();
    std::string_view script, region;
    // "zh_Hant_TW" gives script "hant" and region "tw". Four characters mark a script; the first
    // other part is the region and later ones are ignored.
    for (std::string_view part = next(); !part.empty(); part = next()) {
        if (part.size() == 4 && script.empty())
            script = part;
        else if (region.empty())
            region = part;
    }
    // Without this an empty code would match the empty alias slots of Afrikaans, the first row not
    // skipped.
    if (code.empty()) return Unknown;
    if (code == "zh") return ChineseFor(script, region);
    for (const auto& info : Languages) {
        if (info.language == Unknown || info.language == Chinese || info.language == ChineseSimplified ||
            info.language == ChineseTraditional) {
            continue;
        }
        // Aliases fold related codes into one entry: "nb_NO" has the code "nb" and gives
        // Norwegian.
        if (info.code == code || std::ranges::find(info.aliases, code) != info.aliases.end()) return info.language;
    }
    return Unknown;
}

}  // namespace engine
