#pragma once
// The localisation service: loads the language table, picks the column for the stored or the
// device language, answers lookups by key and tells localised labels to refresh when the
// language changes. One instance for the process: it survives scene switches, and a later
// duplicate destroys its own node. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Signal.h"
#include "engine/platform/SystemLanguage.h"
#include "localization/LanguageItem.h"
#include "localization/Localised.h"
#include "services/SceneSingleton.h"

class LocalInit : public SceneSingleton<LocalInit> {
public:
    /// Where the table comes from when the layout sets no `languagefile`.
    static constexpr const char* TableKey = "localization/language";

    /// The table; loaded from TableKey by Init when not set.
    std::shared_ptr<engine::TextAsset> languagefile;
    /// Which column serves which language, in priority order; the first is the fallback.
    std::vector<LanguageItem> cfgs = {
        {"cn", engine::SystemLanguage::Chinese},
        {"cn", engine::SystemLanguage::ChineseSimplified},
        {"cn", engine::SystemLanguage::ChineseTraditional},
        {"en", engine::SystemLanguage::English},
    };
    engine::SystemLanguage language = engine::SystemLanguage::English;
    /// The column in use; empty until one is picked.
    std::string LanguageName;
    /// Refreshes of the active localised labels.
    engine::Signal<> actionRefresh;
    /// Column -> (key -> text).
    std::map<std::string, std::map<std::string, std::string>> maps;
    std::function<void()> initBack;

    void Awake() override;
    /// Removes the text lookup once the instance goes (also when the world goes without
    /// callbacks), so records never ask a service that is gone.
    static void Unpublished();

    /// Reads the "LanguageName" preference, loads the table, picks the column and runs
    /// `action` before returning. A defective table is logged as one error naming its line and
    /// column, `action` does not run and `fail` gets the message: start-up stops there.
    void Init(std::function<void()> action, std::function<void(const LocalisedMessage& error)> fail = nullptr);
    /// The text of `key` in the current language: "\n" escapes become line breaks, spaces are
    /// dropped and letters lowered before the lookup. A key whose cell is missing or empty in
    /// the current column gives the first configured column's text (one warning per key until
    /// the next Refresh). Empty (with a warning) when the column or the key is missing.
    std::string Get(std::string_view key) const;
    /// Picks the column again and refreshes every active label.
    void Refresh();
    /// Stores `language` under "LanguageName", then Refresh.
    void SaveLanguage();
    /// Reads "LanguageName" (default: the device's language) into `language`; a name that is
    /// no language gives the enumeration's zero value.
    void LoadLanguage();

    /// 1 for Chinese in any script, 0 for everything else.
    static int GetLanguageIndex(engine::SystemLanguage lan);
    /// Chinese for 1, English otherwise.
    static engine::SystemLanguage GetLanguageIndex(int index);

private:
    /// Keys already warned about falling back to the first column.
    mutable std::set<std::string> fallbackWarned;
    /// The first configured column's non-empty text of a normalised key, when that column is
    /// not the one in use.
    const std::string* FirstColumnText(const std::string& key) const;
    /// The table's defect (logged), empty when it loaded.
    LocalisedMessage LoadTable();
    void PickColumn();
};
