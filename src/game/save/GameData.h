#pragma once
// The player's record and the small typed operations the screens call on it. Every change of
// a count that a display shows raises "refresh_money" afterwards. Saving is explicit: callers
// call SaveData after the changes they want kept. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "save/DataMap.h"
#include "save/RecordFile.h"

class GameData {
public:
    static GameData& Single();

    /// Loads the record of `userId` ("local" for the local game), merged with the remote record
    /// text `serverStr` (may be empty) by time stamp, then applies the daily reset and the
    /// derived flags; loaded counts out of range are clamped (RecordLimits). Saves nothing.
    /// Must run before every other operation. False when the save file exists but cannot be
    /// read (LoadError says why): the record held stays, nothing on disk is touched, and
    /// SaveData refuses until a load succeeds.
    bool LoadData(const std::string& userId, const std::string& serverStr);
    /// Why the last LoadData failed; empty after a good load.
    const std::string& LoadError() const { return loadError; }
    /// Stamps the record, writes it (see RecordFile) and flushes the preferences store. False
    /// when the record could not be written: logged, shown as a toast, the previous file stays.
    bool SaveData();
    /// Whole seconds since 1970-01-01 00:00:00 UTC (engine::WallClock).
    std::int64_t GetNowTimeSeconds() const;
    /// The local date as text; only equality is ever tested.
    std::string TodayText() const;
    void CheckBagCapacity();
    void CheckBaitTime();

    // Changes (each raises "refresh_money" unless noted).
    void AddFish(int fishId);
    /// Removes that entry (by address, first occurrence) from the bag.
    void RemoveFish(const FishData& fish);
    void ClearFish();
    void AddMeat(int fishId, int quality);
    void RemoveMeat(const FishData& meat);
    void ClearMeat();
    /// Album and stars only; no event.
    void AddDebris(int fishId);
    void AddBagCapacity();
    /// 0 does nothing; the sum stays within 0 and the largest 32-bit value.
    void AddMoney(int count);
    void SetBait(int value);
    /// Unlimited bait for today: bait back to 5, the day's ad count to 0.
    void SetBaitTime();
    /// No event.
    void SetMaxDepth(int depth);

    // Accessors (no event).
    int Money() const { return dataMap.money; }
    int Bait() const { return dataMap.bait; }
    int BaitAds() const { return dataMap.baitAds; }
    void SetBaitAds(int v) { dataMap.baitAds = v; }
    /// The bag's current size (see BagRules for the sizes it takes).
    int MaxBagCapacity() const { return dataMap.bagCapacity; }
    /// The bag holds as many fish as it can.
    bool BagFull() const { return FishCount() >= MaxBagCapacity(); }
    int MaxDepth() const { return dataMap.maxDepth; }
    int KnifeLevel() const { return dataMap.knifeLevel; }
    void SetKnifeLevel(int v) { dataMap.knifeLevel = v; }
    int HookLevel() const { return dataMap.hookLevel; }
    void SetHookLevel(int v) { dataMap.hookLevel = v; }
    int RodLevel() const { return dataMap.rodLevel; }
    void SetRodLevel(int v) { dataMap.rodLevel = v; }
    int MatLevel() const { return dataMap.matLevel; }
    void SetMatLevel(int v) { dataMap.matLevel = v; }
    int CustId() const { return dataMap.custId; }
    void SetCustId(int v) { dataMap.custId = v; }
    int CustHunger() const { return dataMap.custHunger; }
    void SetCustHunger(int v) { dataMap.custHunger = v; }
    int CustMax() const { return dataMap.customerMaxIndex; }
    void SetCustMax(int v) { dataMap.customerMaxIndex = v; }
    int AlbumStars() const { return dataMap.stars; }
    void SetAlbumStars(int v) { dataMap.stars = v; }
    int FishCount() const { return static_cast<int>(dataMap.unscaledFishes.size()); }
    int FishMeatCount() const { return static_cast<int>(dataMap.scaledFishes.size()); }
    // The live lists, by reference.
    std::vector<FishData>& FishDatas() { return dataMap.unscaledFishes; }
    std::vector<FishData>& FishMeats() { return dataMap.scaledFishes; }
    std::vector<int>& Albums() { return dataMap.albums; }
    std::vector<int>& Prefect() { return dataMap.prefect; }
    std::vector<int>& Roles() { return dataMap.roles; }
    std::vector<int>& StarsBoxs() { return dataMap.starBoxs; }

    bool IsBagDouble() const { return isBagDouble; }
    bool IsBaitUnlimited() const { return isBaitUnlimited; }

    /// The save file name of the loaded record, "gamedata_" + user id + ".dt" (characters other
    /// than ASCII letters, digits, "_" and "-" replaced by "_"); empty before LoadData.
    std::string dataPath;
    DataMap dataMap;
    /// Runs after each save that reached the disk, with the record's JSON as written (the
    /// cloud upload hangs here when the cloud is on).
    std::function<void(const std::string& json)> onSaved;

private:
    GameData() = default;
    void CheckDate();
    void AddToAlbum(int fishId);
    static void RaiseRefresh();

    std::unique_ptr<RecordFile> file;
    std::string loadError;
    bool isBagDouble = false;
    bool isBaitUnlimited = false;
};
