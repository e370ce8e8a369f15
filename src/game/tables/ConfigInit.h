#pragma once
// Reads the nine configuration tables at start-up, one per frame, and answers lookups by id,
// sortId or level for the rest of the game. One instance for the process: it survives scene
// switches, and a later duplicate destroys its own node. The records never change after
// loading; lookups are valid once `inited` is set.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "localization/Localised.h"
#include "services/SceneSingleton.h"
#include "tables/IConfig.h"
#include "tables/ICustomerConfig.h"
#include "tables/IFishConfig.h"
#include "tables/IHookConfig.h"
#include "tables/IHookMatConfig.h"
#include "tables/IKnifeConfig.h"
#include "tables/IPropConfig.h"
#include "tables/IRodConfig.h"
#include "tables/IStarRewardConfig.h"

class ConfigInit : public SceneSingleton<ConfigInit> {
public:
    static constexpr float cfgCount = 9.0f;

    bool inited = false;
    /// Share of the tables loaded in this run, current / 9.
    float progress = 0;
    int current = 0;
    std::function<void()> callback;
    /// Runs instead of `callback` when a table is missing or defective, with the message.
    std::function<void(const LocalisedMessage& error)> failBack;

    // The records, each list in table order; the key is the record's own id, sortId or level.
    IConfig gameConfig;
    std::vector<IFishConfig> fishConfigs;
    std::vector<ICustomerConfig> customerConfigs;
    std::vector<IKnifeConfig> knifeConfigs;
    std::vector<IRodConfig> rodConfigs;
    std::vector<IHookConfig> hookConfigs;
    std::vector<IHookMatConfig> hookMatConfigs;
    std::vector<IPropConfig> propConfigs;
    std::vector<IStarRewardConfig> starRewardConfigs;

    void Awake() override;

    /// Logs "开始加载配置文件" and starts loading: one table now, then one at the end of each
    /// frame; `call` runs 0.1 s (scaled) after the ninth. A missing or defective table stops
    /// the loading with one error naming the file, line and column; `call` then never runs and
    /// `fail` gets the message.
    void Init(std::function<void()> call, std::function<void(const LocalisedMessage& error)> fail = nullptr);
    /// The text of the table `path` ("FishConfig"), from the resource "csv/" + path; nullopt
    /// when it is missing (logged by the resource cache).
    std::optional<std::string> LoadAssets(const std::string& path);

    // Lookups: the record, or nullptr after logging the miss. Pointers stay valid until the
    // next load.
    const IFishConfig* GetFishConfigData(int id) const;
    const ICustomerConfig* GetCustomerConfigDataBySort(int sortId) const;
    const IKnifeConfig* GetKnifeConfigData(int level) const;
    const IRodConfig* GetRodConfigData(int level) const;
    const IHookConfig* GetHookConfigData(int level) const;
    const IHookMatConfig* GetHookMatConfigData(int level) const;
    const IPropConfig* GetPropConfigData(int id) const;
    /// A new list of all customer records in table order.
    std::vector<ICustomerConfig> GetCustomerConfigDataList() const { return customerConfigs; }

    /// Row counts of the equipment tables (levels run 1 to that number).
    int MaxKnifeLevel() const { return static_cast<int>(knifeConfigs.size()); }
    int MaxRodLevel() const { return static_cast<int>(rodConfigs.size()); }
    int MaxHookLevel() const { return static_cast<int>(hookConfigs.size()); }
    int MaxHookMatLevel() const { return static_cast<int>(hookMatConfigs.size()); }

    const IConfig& GameConfig() const { return gameConfig; }
    const std::vector<IFishConfig>& FishConfigs() const { return fishConfigs; }
    const std::vector<ICustomerConfig>& CustomerConfigs() const { return customerConfigs; }
    const std::vector<IStarRewardConfig>& StarRewardConfig() const { return starRewardConfigs; }

private:
    engine::Routine LoadAll();
    /// Parses one table into its records; the table's error (logged), empty on success.
    LocalisedMessage LoadTable(const std::string& name);
    void Count();
};
