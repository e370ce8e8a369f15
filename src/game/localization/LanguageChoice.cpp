/*
 * Connects the language buttons to LocalInit: a press stores a new language there, and the button
 * looks are then redrawn from the column in use.
 */
#include "localization/LanguageChoice.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "localization/LocalInit.h"

void LanguageChoice::OnEnable() { RefreshLooks(); }

int LanguageChoice::Current() {
    const LocalInit* local = LocalInit::Instance;
    if (!local) return 1;
    // By the column shown: a stored language without a column of its own shows the first one.
    for (const LanguageItem& item : local->cfgs)
        if (item.language == engine::SystemLanguage::English) return item.name == local->LanguageName ? 0 : 1;
    return 1;
}

void LanguageChoice::ClickLanguage(int index) {
    LocalInit* local = LocalInit::Instance;
    if (!local) return;
    const engine::SystemLanguage language = LocalInit::GetLanguageIndex(index);
    // Compares languages, not columns: pressing Chinese while ChineseSimplified is set still
    // saves, though both use "cn".
    if (language != local->language) {
        engine::Log::Info("切换语言：{}", engine::SystemLanguageName(language));
        // Must be set before SaveLanguage, which stores this field and picks the column from it.
        local->language = language;
        local->SaveLanguage();
    }
    RefreshLooks();
}

void LanguageChoice::RefreshLooks() {
    const int current = Current();
    for (int i = 0; i < static_cast<int>(backs.size()); ++i)
        if (engine::Image* back = backs[i].Get()) back->SetSprite(looks[i == current ? 1 : 0]);
}
