/*
 * Loads the tables in a coroutine and answers lookups from the records it leaves behind. Init
 * stores the callbacks and starts LoadAll, which hands each table name to LoadTable; there the
 * text is read, Parse picks the parser, and Take stores the records or passes the problem up. An
 * empty problem or message means success at each step. The lookups share Find, a linear search
 * over the stored lists, so they need a finished load.
 */
#include "tables/ConfigInit.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "localization/TableMessage.h"
#include "services/ResourceManager.h"
#include "tables/ConfigTables.h"

namespace {

// `key` is a pointer to the member to compare, so one search serves the id, sortId and level
// lookups. The result points into the vector itself and dangles once a reload replaces that list.
template <typename Record, typename Key>
const Record* Find(const std::vector<Record>& records, Key key, int wanted, std::string_view message) {
    auto it = std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.*key == wanted; });
    if (it != records.end()) return &*it;
    engine::Log::Error("{}", fmt::format(fmt::runtime(message), wanted));
    return nullptr;
}

template <typename Records>
TableProblem Take(TableResult<Records> result, Records& target) {
    if (!result.Ok()) return result.Problem();
    // The target is replaced only by a complete result; after a problem it still holds the records
    // of the previous load.
    target = std::move(result).Value();
    return {};
}

TableProblem Parse(ConfigInit& config, const std::string& name, const std::string& text, const std::string& source) {
    if (name == "Config") return Take(ParseConfig(text, source, config.gameConfig), config.gameConfig);
    if (name == "FishConfig") return Take(ParseFishConfig(text, source), config.fishConfigs);
    if (name == "CustomerConfig") return Take(ParseCustomerConfig(text, source), config.customerConfigs);
    if (name == "KnifeConfig") return Take(ParseKnifeConfig(text, source), config.knifeConfigs);
    if (name == "RodConfig") return Take(ParseRodConfig(text, source), config.rodConfigs);
    if (name == "HookConfig") return Take(ParseHookConfig(text, source), config.hookConfigs);
    if (name == "HookMatConfig") return Take(ParseHookMatConfig(text, source), config.hookMatConfigs);
    if (name == "StarRewardConfig") return Take(ParseStarRewardConfig(text, source), config.starRewardConfigs);
    // PropConfig has no test of its own: a name not matched above ends here, so a new table needs
    // its own line before this one.
    return Take(ParsePropConfig(text, source), config.propConfigs);
}

}  // namespace

void ConfigInit::Awake() {
    engine::Time::SetTargetFrameRate(60);
    PublishSurviving();
}

void ConfigInit::Init(std::function<void()> call, std::function<void(const LocalisedMessage& error)> fail) {
    engine::Log::Info("开始加载配置文件");
    callback = std::move(call);
    failBack = std::move(fail);
    // A load still running is stopped first; otherwise two runs would advance the same counter and
    // could both run the new callbacks.
    StopAllCoroutines();
    StartCoroutine(LoadAll());
}

std::optional<std::string> ConfigInit::LoadAssets(const std::string& path) {
    auto asset = ResourceManager::Single().LoadTextAsset("csv/" + path);
    if (!asset) return std::nullopt;
    return asset->text;
}

void ConfigInit::Count() {
    ++current;
    // cfgCount is a float, so this is not an integer division: after three tables progress is 3 /
    // 9, about 0.33.
    progress = static_cast<float>(current) / cfgCount;
}

LocalisedMessage ConfigInit::LoadTable(const std::string& name) {
    const std::string key = "csv/" + name;
    const auto text = LoadAssets(name);
    // Messages name the file the player's copy of the game holds, so it can be found.
    const std::filesystem::path file = engine::Resources::Find(key, {".txt"});
    LocalisedMessage error;
    if (!text) {
        error = LocaliseMessage("filemissing", "{}: 文件缺失", (engine::Resources::Root() / (key + ".txt")).string());
    } else {
        error = LocaliseTableProblem(Parse(*this, name, *text, file.empty() ? key : file.string()));
    }
    if (!error.Empty()) engine::Log::Error("配置表有误，启动中止：{}", error.written);
    return error;
}

engine::Routine ConfigInit::LoadAll() {
    static const char* const tables[] = {"Config",     "FishConfig",    "CustomerConfig",   "KnifeConfig", "RodConfig",
                                         "HookConfig", "HookMatConfig", "StarRewardConfig", "PropConfig"};
    inited = false;
    current = 0;
    progress = 0;
    // Init is called in a frame that has parsed the localisation already: the first table
    // waits for the end of that frame, so no frame parses two tables.
    co_await engine::WaitForEndOfFrame{};
    for (const char* table : tables) {
        // The first defect ends the run. With CustomerConfig, the third table, defective, current
        // stays 2 and inited stays false; the first two tables are already replaced, the later
        // ones keep their old records.
        if (LocalisedMessage error = LoadTable(table); !error.Empty()) {
            if (failBack) failBack(error);
            co_return;
        }
        Count();
        // After the ninth table current is 9 and no further frame is waited for. cfgCount must
        // equal the length of `tables`, or progress would not end at 1.
        if (current < static_cast<int>(cfgCount)) co_await engine::WaitForEndOfFrame{};
    }
    co_await engine::WaitForSeconds{0.1f};
    engine::Log::Info("配置表初始化完成！");
    // Set before the callback, so that code started from it already finds the tables marked as
    // ready.
    inited = true;
    if (callback) callback();
}

const IFishConfig* ConfigInit::GetFishConfigData(int id) const {
    return Find(fishConfigs, &IFishConfig::id, id, "没有找到id为{0}的鱼数据");
}
const ICustomerConfig* ConfigInit::GetCustomerConfigDataBySort(int sortId) const {
    return Find(customerConfigs, &ICustomerConfig::sortId, sortId, "没有找到sortId为{0}的顾客数据");
}
const IKnifeConfig* ConfigInit::GetKnifeConfigData(int level) const {
    return Find(knifeConfigs, &IKnifeConfig::level, level, "没有找到等级为{0}的刀");
}
const IRodConfig* ConfigInit::GetRodConfigData(int level) const {
    return Find(rodConfigs, &IRodConfig::level, level, "没有找到等级为{0}的鱼竿");
}
const IHookConfig* ConfigInit::GetHookConfigData(int level) const {
    return Find(hookConfigs, &IHookConfig::level, level, "没有找到等级为{0}的鱼钩");
}
const IHookMatConfig* ConfigInit::GetHookMatConfigData(int level) const {
    return Find(hookMatConfigs, &IHookMatConfig::level, level, "没有找到等级为{0}的鱼钩材质");
}
const IPropConfig* ConfigInit::GetPropConfigData(int id) const {
    return Find(propConfigs, &IPropConfig::id, id, "没有找到{0}的道具");
}
