#include "localization/LocalInit.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SystemInfo.h"
#include "localization/LanguageTable.h"
#include "localization/TableMessage.h"
#include "platform/DataCenter.h"
#include "services/ResourceManager.h"
#include "tables/TextLookup.h"

void LocalInit::Awake() {
    if (!PublishSurviving()) return;
    // The configuration records resolve their names through this service.
    TextLookup::Install([](std::string_view key) { return Instance ? Instance->Get(key) : std::string{}; });
}

void LocalInit::Unpublished() { TextLookup::Install(nullptr); }

void LocalInit::Init(std::function<void()> action, std::function<void(const LocalisedMessage& error)> fail) {
    initBack = std::move(action);
    LoadLanguage();
    const LocalisedMessage error = LoadTable();
    // Labels that showed before the table was read (the loading screen's) take its texts now;
    // without a table the language is known all the same, and start-up's labels take their own
    // words in it.
    Refresh();
    if (!error.Empty()) {
        if (fail) fail(error);
        return;
    }
    if (initBack) initBack();
    engine::Log::Info("本地加载完成");
}

void LocalInit::LoadLanguage() {
    const std::string name =
        DataCenter::GetString("LanguageName", engine::SystemLanguageName(engine::SystemInfo::Language()));
    language = engine::SystemLanguageFromName(name).value_or(engine::SystemLanguage{});
}

LocalisedMessage LocalInit::LoadTable() {
    maps.clear();
    // Messages name the file the player's copy of the game holds, when the table came from one.
    std::filesystem::path file;
    if (!languagefile) {
        languagefile = ResourceManager::Single().LoadTextAsset(TableKey);
        file = engine::Resources::Find(TableKey, {".txt"});
    }
    // There is no table to say what is wrong in: the player reads the game's own words, or
    // English when that is not the language asked for.
    if (!languagefile) {
        const std::string path = (engine::Resources::Root() / (std::string(TableKey) + ".txt")).string();
        const LocalisedMessage error{
            path + ": 文件缺失",
            fmt::format(fmt::runtime(LocalisedOr("filemissing", "{}: 文件缺失", "{}: file missing")), path)};
        engine::Log::Error("本地化表缺失，启动中止：{}", error.written);
        return error;
    }
    engine::Log::Info("本地化配置：{}", fmt::join(LanguageTable::Columns(languagefile->text), ","));
    TableProblem problem;
    maps = LanguageTable::Parse(languagefile->text, file.empty() ? TableKey : file.string(), problem);
    if (problem.Empty()) return {};
    maps.clear();  // a defective table is not used in part
    const LocalisedMessage error = LocaliseTableProblem(problem);
    engine::Log::Error("本地化表有误，启动中止：{}", error.written);
    return error;
}

void LocalInit::PickColumn() {
    for (const auto& item : cfgs) {
        if (item.language == language) {
            LanguageName = item.name;
            break;
        }
    }
    if (LanguageName.empty()) {
        engine::Log::Error("没有找到匹配的语言：{}", engine::SystemLanguageName(language));
        if (!cfgs.empty()) LanguageName = cfgs.front().name;
    }
}

std::string LocalInit::Get(std::string_view key) const {
    std::string normal;
    normal.reserve(key.size());
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '\\' && i + 1 < key.size() && key[i + 1] == 'n') {
            normal.push_back('\n');
            ++i;
        } else if (c != ' ') {
            normal.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
    }
    const auto column = maps.find(LanguageName);
    if (column == maps.end()) {
        engine::Log::Warning("本地化不包含类型:{}", LanguageName);
        return {};
    }
    const auto text = column->second.find(normal);
    if (text != column->second.end() && !text->second.empty()) return text->second;
    // A cell the translation lacks shows the first column's text rather than nothing.
    if (const std::string* written = FirstColumnText(normal)) {
        if (fallbackWarned.insert(normal).second)
            engine::Log::Warning("本地化缺少{}文本，改用{}：{}", LanguageName, cfgs.front().name, normal);
        return *written;
    }
    if (text == column->second.end()) engine::Log::Warning("本地化不包key:{}", normal);
    return {};
}

const std::string* LocalInit::FirstColumnText(const std::string& key) const {
    if (cfgs.empty() || cfgs.front().name == LanguageName) return nullptr;
    const auto column = maps.find(cfgs.front().name);
    if (column == maps.end()) return nullptr;
    const auto text = column->second.find(key);
    return text == column->second.end() || text->second.empty() ? nullptr : &text->second;
}

void LocalInit::Refresh() {
    PickColumn();
    fallbackWarned.clear();
    actionRefresh();
}

void LocalInit::SaveLanguage() {
    DataCenter::SetString("LanguageName", engine::SystemLanguageName(language));
    Refresh();
}

int LocalInit::GetLanguageIndex(engine::SystemLanguage lan) {
    using engine::SystemLanguage;
    return lan == SystemLanguage::Chinese || lan == SystemLanguage::ChineseSimplified ||
                   lan == SystemLanguage::ChineseTraditional
               ? 1
               : 0;
}

engine::SystemLanguage LocalInit::GetLanguageIndex(int index) {
    return index == 1 ? engine::SystemLanguage::Chinese : engine::SystemLanguage::English;
}
