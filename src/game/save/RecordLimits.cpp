/*
 * Brings a record's counts into range in place, one field at a time, with the upper level bounds
 * taken from the configuration tables when they exist. Each Clamp reports whether it changed its
 * field, and ClampRecord adds those answers up.
 */
#include "save/RecordLimits.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "save/BagRules.h"
#include "tables/ConfigInit.h"

RecordLimits RecordLimits::FromTables() {
    const ConfigInit* tables = ConfigInit::Instance;
    if (!tables) return {};
    return {.maxKnifeLevel = tables->MaxKnifeLevel(),
            .maxHookLevel = tables->MaxHookLevel(),
            .maxRodLevel = tables->MaxRodLevel(),
            .maxMatLevel = tables->MaxHookMatLevel()};
}

namespace {

bool Clamp(int& value, int low, int high, const char* field) {
    // std::clamp is undefined when low exceeds high, so the upper bound is raised to low first.
    const int fixed = std::clamp(value, low, std::max(low, high));
    if (fixed == value) return false;
    engine::Log::Warning("存档字段 {} 的值 {} 超出范围 {}..{}，已改为 {}", field, value, low, std::max(low, high),
                         fixed);
    value = fixed;
    return true;
}

// A maximum of 0 means no known cap, so only the lower bound of 1 still applies. With a cap of 10,
// a stored 12 becomes 10 and a stored -3 becomes 1.
int LevelCap(int max) { return max > 0 ? max : std::numeric_limits<int>::max(); }

}  // namespace

int ClampRecord(DataMap& record, const RecordLimits& limits) {
    constexpr int most = std::numeric_limits<int>::max();
    int changed = 0;
    changed += Clamp(record.money, 0, most, "money");
    changed += Clamp(record.bagCapacity, BagRules::BaseCapacity, most, "bagCapacity");
    changed += Clamp(record.knifeLevel, 1, LevelCap(limits.maxKnifeLevel), "knifeLevel");
    changed += Clamp(record.hookLevel, 1, LevelCap(limits.maxHookLevel), "hookLevel");
    changed += Clamp(record.rodLevel, 1, LevelCap(limits.maxRodLevel), "rodLevel");
    changed += Clamp(record.matLevel, 1, LevelCap(limits.maxMatLevel), "matLevel");
    return changed;
}
