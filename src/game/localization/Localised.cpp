/*
 * Picks the text for a key from the LocalInit table, or from words the caller brings along when
 * the service, the table or the text is missing. The other lookups build on the two-argument
 * Localised.
 */
#include "localization/Localised.h"

#include "engine/core/Log.h"
#include "localization/LocalInit.h"
#include "localization/OwnText.h"

std::string Localised(std::string_view key, std::string_view written) {
    // Before start-up has read the table every lookup would only warn.
    const LocalInit* local = LocalInit::Instance;
    std::string text = local && !local->maps.empty() ? local->Get(key) : std::string{};
    return text.empty() ? std::string(written) : text;
}

bool PlayerReadsChinese() {
    const LocalInit* local = LocalInit::Instance;
    return !local || LocalInit::GetLanguageIndex(local->language) == 1;
}

std::string LocalisedOr(std::string_view key, std::string_view written, std::string_view english) {
    const LocalInit* local = LocalInit::Instance;
    // With a table loaded, `english` plays no part: a key without text gives `written` to every
    // player, whatever the language.
    if (local && !local->maps.empty()) return Localised(key, written);
    return std::string(PlayerReadsChinese() ? written : english);
}

std::string Localised(const OwnText& text) { return LocalisedOr(text.key, text.chinese, text.english); }

void LogBadLocalisedFormat(std::string_view key, std::string_view format) {
    engine::Log::Error("本地化文本格式有误，改用原文：{} = {}", key, format);
}
