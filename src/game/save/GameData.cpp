/*
 * Owns the live player record: LoadData picks the local or the server copy, brings old or
 * out-of-range values into line and derives the bag and bait flags. The other methods change the
 * record in memory, most of them raising the refresh event afterwards. None of them writes to
 * disk; changes last only once SaveData runs.
 */
#include "save/GameData.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "localization/Localised.h"
#include "platform/DataCenter.h"
#include "save/BagRules.h"
#include "save/RecordLimits.h"
#include "services/EventKeys.h"
#include "services/EventManager.h"
#include "services/GameCalls.h"
#include "tables/ConfigInit.h"

namespace {

// A user id may come from a server: keep it from naming anything outside the data folder.
std::string SafeFileId(const std::string& userId) {
    // Each byte outside letters, digits, _ and - becomes _, so "../x" turns into "___x".
    std::string id = userId;
    for (char& c : id) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) c = '_';
    }
    return id;
}

}  // namespace

GameData& GameData::Single() {
    static GameData single;
    return single;
}

std::int64_t GameData::GetNowTimeSeconds() const { return engine::WallClock::NowSeconds(); }

std::string GameData::TodayText() const {
    const std::tm now = engine::WallClock::LocalTime();
    // tm_year counts from 1900 and tm_mon from 0, so 124, 2, 5 gives "2024-03-05". The fixed form
    // lets dates be compared as plain text.
    return fmt::format("{:04}-{:02}-{:02}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

bool GameData::LoadData(const std::string& userId, const std::string& serverStr) {
    dataPath = "gamedata_" + SafeFileId(userId) + ".dt";
    file = std::make_unique<RecordFile>(dataPath);
    RecordFile::Loaded local = file->Load();
    loadError = local.error;
    // The only failing exit; dataMap is still untouched here.
    if (local.unreadable) return false;
    engine::Log::Info("本地数据：{}", local.text);
    engine::Log::Info("服务器数据：{}", serverStr);

    std::optional<DataMap> remote;
    if (!serverStr.empty()) {
        std::string error;
        remote = DataMap::FromJsonText(serverStr, error);
        if (!remote) engine::Log::Error("服务器数据无法解析：{}", error);
    }
    // The later timestamp wins and a tie goes to the server: local 100 against remote 100 takes
    // the remote. With no record, no damage and no server text, dataMap keeps its present
    // contents.
    if (local.record && remote) {
        dataMap = local.record->timestamp > remote->timestamp ? std::move(*local.record) : std::move(*remote);
    } else if (remote) {
        dataMap = std::move(*remote);
    } else if (local.record) {
        dataMap = std::move(*local.record);
    } else if (local.damaged || !serverStr.empty()) {
        dataMap = DataMap{};  // there was a record, but it could not be read
    }

    dataMap.openId = userId;
    dataMap.gameId = "kelpmoor";
    for (auto* list : {&dataMap.unscaledFishes, &dataMap.scaledFishes}) {
        for (auto& fish : *list) {
            // Id 7 becomes 11007. Converted ids are above 100, so loading again does not shift
            // them twice.
            if (fish.id < 100) fish.id += 11000;  // species numbering of old records
        }
    }
    ClampRecord(dataMap, RecordLimits::FromTables());
    // CheckDate may empty baitTime, so CheckBaitTime follows it and sets its flag from the final
    // text.
    CheckDate();
    CheckBagCapacity();
    CheckBaitTime();
    engine::Log::Info("数据处理完成！");
    return true;
}

// Any differing date counts as a new day, even an earlier one after the clock is set back. Bait of
// 4 or less, negatives included, rises to 5; 9 stays 9.
void GameData::CheckDate() {
    const std::string today = TodayText();
    if (today == dataMap.dayTime) return;
    engine::Log::Info("需要重置数据!!!");
    dataMap.dayTime = today;
    dataMap.baitTime.clear();
    dataMap.baitAds = 0;
    if (dataMap.bait <= 4) dataMap.bait = 5;
}

void GameData::CheckBagCapacity() {
    isBagDouble = !dataMap.bagMaxTime.empty();
    // Only a bag of exactly the base size is raised, 10 to 20, so repeated loads do not enlarge it
    // again.
    if (isBagDouble && dataMap.bagCapacity == BagRules::BaseCapacity) dataMap.bagCapacity = BagRules::DoubledCapacity;
}

void GameData::CheckBaitTime() {
    const std::string today = TodayText();
    engine::Log::Info("当前时间：{} 鱼饵广告记录时间：{}", today, dataMap.baitTime);
    isBaitUnlimited = today == dataMap.baitTime;
}

bool GameData::SaveData() {
    engine::Log::Info("保存数据……");
    // Stamped before the text is made, because LoadData compares this value to choose between
    // copies.
    dataMap.timestamp = GetNowTimeSeconds();
    if (!file) file = std::make_unique<RecordFile>(dataPath);
    const std::string json = dataMap.ToJsonText();
    // Before the write: whatever a crash leaves on disk was logged first (the kill loop relies on it).
    engine::Log::Info("保存内容：{}", json);
    std::string error;
    const bool saved = file->Save(json, &error);
    DataCenter::PrefsSave();
    if (!saved) GameCalls::Toast(Localised("savefailed", "进度未能保存：") + error);
    // Receives exactly the text that was written, and only after a successful write.
    if (saved && onSaved) onSaved(json);
    return saved;
}

void GameData::RaiseRefresh() { EventManager::Single().InvokeEvent(EventKeys::refresh_money); }

void GameData::AddToAlbum(int fishId) {
    // A species already listed returns here, so its stars are added once.
    if (std::find(dataMap.albums.begin(), dataMap.albums.end(), fishId) != dataMap.albums.end()) return;
    dataMap.albums.push_back(fishId);
    // A species missing from the table still counts as caught; it just brings no stars.
    const IFishConfig* species = ConfigInit::Instance ? ConfigInit::Instance->GetFishConfigData(fishId) : nullptr;
    if (species) dataMap.stars += species->star;
}

void GameData::AddFish(int fishId) {
    dataMap.unscaledFishes.push_back(FishData{.id = fishId});
    AddToAlbum(fishId);
    RaiseRefresh();
}

namespace {

// Matches by address, since two fish may hold equal values: pass the list's own element, as a copy
// removes nothing. After the erase that reference no longer denotes the removed fish.
void RemoveEntry(std::vector<FishData>& list, const FishData& entry) {
    auto it = std::find_if(list.begin(), list.end(), [&](const FishData& f) { return &f == &entry; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

void GameData::RemoveFish(const FishData& fish) {
    RemoveEntry(dataMap.unscaledFishes, fish);
    RaiseRefresh();
}

void GameData::ClearFish() {
    dataMap.unscaledFishes.clear();
    RaiseRefresh();
}

void GameData::AddMeat(int fishId, int quality) {
    dataMap.scaledFishes.push_back(FishData{.id = fishId, .value = quality});
    RaiseRefresh();
}

void GameData::RemoveMeat(const FishData& meat) {
    RemoveEntry(dataMap.scaledFishes, meat);
    RaiseRefresh();
}

void GameData::ClearMeat() {
    dataMap.scaledFishes.clear();
    RaiseRefresh();
}

// Enters the album only: nothing goes into the bag and no refresh is raised.
void GameData::AddDebris(int fishId) { AddToAlbum(fishId); }

void GameData::AddBagCapacity() {
    dataMap.bagCapacity += BagRules::ExpansionStep;
    RaiseRefresh();
}

void GameData::AddMoney(int count) {
    if (count == 0) return;
    // Added in 64 bits so the sum cannot overflow before clamping: 50 with -80 gives 0, and a sum
    // past 2147483647 stays there.
    const std::int64_t sum = static_cast<std::int64_t>(dataMap.money) + count;
    dataMap.money = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    RaiseRefresh();
}

void GameData::SetBait(int value) {
    dataMap.bait = value;
    RaiseRefresh();
}

void GameData::SetBaitTime() {
    dataMap.baitTime = TodayText();
    dataMap.baitAds = 0;
    dataMap.bait = 5;
    // Run after baitTime is set, so unlimited bait takes effect at once and not at the next load.
    CheckBaitTime();
    RaiseRefresh();
}

void GameData::SetMaxDepth(int depth) {
    // Keeps the deepest value: 30 after 45 changes nothing.
    if (depth > dataMap.maxDepth) dataMap.maxDepth = depth;
}
