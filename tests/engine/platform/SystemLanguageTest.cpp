/*
 * Checks the mappings between locale texts, language values, names and codes. Locale texts are
 * read leniently, with either separator and with an encoding or modifier at the end, while names
 * have to match exactly. Names and codes also serve as keys, so they must be unique and lead back
 * to the same language.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include <set>

using engine::SystemLanguage;

TEST(SystemLanguage, LocalesMapToTheLanguagesTheGameCompares) {
    // For Chinese the script decides first, then the region: CN and SG give Simplified, TW, HK and
    // MO give Traditional, and neither gives plain Chinese. The letter case of a language code is
    // ignored, as "KO_KR" shows, but "C" must be a capital. A text without a language part, such
    // as "_CN", is Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG.GB2312", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"zh_Hans_TW", SystemLanguage::ChineseSimplified},  // the script beats the region
        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},
        {"pt-BR", SystemLanguage::Portuguese},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"KO_KR", SystemLanguage::Korean},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"iw_IL", SystemLanguage::Hebrew},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"xx_YY.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"_CN", SystemLanguage::Unknown},
        {"c", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(engine::SystemLanguageFromLocale(locale), language)
            << "'" << locale << "' gave " << engine::SystemLanguageName(engine::SystemLanguageFromLocale(locale));
    }
}

TEST(SystemLanguage, NamesAndCodesOfTheChineseVariants) {
    const std::tuple<SystemLanguage, const char*, const char*> cases[] = {
        {SystemLanguage::English, "English", "en"},
        {SystemLanguage::Chinese, "Chinese", "zh"},
        {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh-Hans"},
        {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh-Hant"},
        {SystemLanguage::Unknown, "Unknown", "und"},
    };
    for (const auto& [language, name, code] : cases) {
        EXPECT_EQ(engine::SystemLanguageName(language), name);
        EXPECT_EQ(engine::SystemLanguageCode(language), code);
        // The code is read back as a locale; "und" matches no language and so returns to Unknown.
        EXPECT_EQ(engine::SystemLanguageFromLocale(code), language) << code;
    }
}

TEST(SystemLanguage, EveryNameReadsBackAsItsLanguageAndNamesAreUnique) {
    std::set<std::string_view> names, codes;
    // The loop casts each number from 0 on, so the enum must have no gaps and Vietnamese must stay
    // its last value for all languages to be covered.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Vietnamese); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        const auto name = engine::SystemLanguageName(language);
        EXPECT_EQ(engine::SystemLanguageFromName(name), language) << name;
        // insert reports false for a text already in the set, which exposes a duplicate.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_TRUE(codes.insert(engine::SystemLanguageCode(language)).second) << name;
    }
}

TEST(SystemLanguage, NamesMustMatchExactly) {
    // A value-initialised language is the one numbered 0, so Unknown has to keep that number.
    EXPECT_EQ(engine::SystemLanguage{}, SystemLanguage::Unknown);
    // Near misses: wrong case, an inner space, a leading space, a code in place of a name, and
    // nothing.
    for (const char* text : {"chinesesimplified", "Chinese Simplified", " English", "zh-Hans", ""}) {
        EXPECT_EQ(engine::SystemLanguageFromName(text), std::nullopt) << text;
    }
}
