/*
 * Counts down in one-second ticks and adds one bait to the record when the count runs out, as long
 * as needRecover is set. RefreshStatus derives that flag from the record, at start and on
 * refresh_money. OnAppHide stores the count and the clock; OnAppShow turns the time since then
 * into bait and a shorter count. Both do nothing until Start has set inited.
 */
#include "economy/BaitRecover.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/WallClock.h"
#include "localization/Localised.h"
#include "platform/DataCenter.h"
#include "save/GameData.h"
#include "services/EventKeys.h"
#include "services/EventManager.h"

namespace {

EventManager::Listener Listener(BaitRecover* recover) {
    return EventManager::Listener(recover, "RefreshStatus",
                                  [recover](const std::any& a) { recover->RefreshStatus(a); });
}

}  // namespace

std::string BaitRecover::FormatCountdown(int seconds) {
    return LocalisedFormat("countdown", "{:02}分{:02}秒", seconds / 60, seconds % 60);
}

void BaitRecover::Start() {
    timeCount = baitRecoverTime;
    inited = true;
    // Needs inited set first. It returns early on a full stock or a missing leave time, so the
    // status refresh below can't be left to it.
    OnAppShow();
    RefreshStatus();
    EventManager::Single().AddListener(EventKeys::refresh_money, Listener(this));
}

void BaitRecover::RefreshStatus(const std::any&) {
    const GameData& data = GameData::Single();
    const bool was = needRecover;
    needRecover = !data.IsBaitUnlimited() && data.Bait() < MaxBait;
    // A countdown that starts now counts its first second from now.
    if (needRecover && !was) timer = engine::Time::UnscaledTime();
    if (engine::Text* label = tRecover.Get()) {
        label->SetText(FormatCountdown(timeCount));
        if (engine::Node* group = label->GetNode().Parent()) group->SetActive(needRecover);
    }
}

void BaitRecover::LateUpdate() {
    if (!needRecover) return;
    const double now = engine::Time::UnscaledTime();
    if (now - timer < 1.0) return;
    // Restarts from now, so a frame that lasted 3 s still takes off a single second.
    timer = now;
    timeCount -= 1;
    if (engine::Text* label = tRecover.Get()) label->SetText(FormatCountdown(std::max(timeCount, 0)));
    if (timeCount > 0) return;
    GameData& data = GameData::Single();
    timeCount = baitRecoverTime;
    data.SetBait(data.Bait() + 1);
    if (data.Bait() >= MaxBait) needRecover = false;
    data.SaveData();
}

void BaitRecover::OnAppShow(const std::any&) {
    if (!inited) return;
    engine::Log::Info("OnAppShow");
    GameData& data = GameData::Single();
    const int a = data.Bait();
    if (a > MaxBait - 1) return;
    // A damaged preference never gives a negative or overlong countdown.
    timeCount = std::clamp(DataCenter::GetInt(baitNowCountKey, baitRecoverTime), 1, baitRecoverTime);
    const std::string left = DataCenter::GetString(baitRecoverKey, "");
    if (left.empty()) return;
    const auto leftAt = engine::WallClock::ParseClock(left);
    if (!leftAt) {
        engine::Log::Warning("鱼饵恢复：离开时间“{}”无法读取，不补发", left);
        return;
    }
    // Truncated toward zero; a clock set back gives a negative span, which changes nothing.
    const auto e = static_cast<long long>(engine::WallClock::Now() - static_cast<double>(*leftAt));
    // Gaps under 3 s, negative ones included, leave the stock alone and keep the restored count.
    if (e < 3) return;
    engine::Log::Info("时间差:{}", e);
    if (e >= baitRecoverTime) {
        const long long n = e / baitRecoverTime;
        // The sum is made in long long, so a very long absence is capped at MaxBait before it is
        // narrowed to int.
        data.SetBait(a + n > MaxBait ? MaxBait : static_cast<int>(a + n));
        data.SaveData();
    }
    if (data.Bait() <= MaxBait - 1) {
        // Only the part of the absence that bought no bait shortens the count. Away 4000 s with 1
        // bait and 1000 s left: two baits make 3, the remainder is 400, and 600 s are left. A
        // result below 2 becomes 1, so the next tick pays.
        timeCount -= static_cast<int>(e % baitRecoverTime);
        if (timeCount < 2) timeCount = 1;
    }
    RefreshStatus();
}

void BaitRecover::OnAppHide() {
    if (!inited) return;
    DataCenter::SetInt(baitNowCountKey, timeCount);
    const std::time_t now = static_cast<std::time_t>(engine::WallClock::NowSeconds());
    DataCenter::SetString(baitRecoverKey, engine::WallClock::FormatClock(now));
    DataCenter::PrefsSave();
}

void BaitRecover::Leave() {
    // OnDestroy and the destructor both come here; without the flag the second call would
    // overwrite the leave time with a later one.
    if (handedOff) return;
    handedOff = true;
    EventManager::Single().RemoveListener(EventKeys::refresh_money, Listener(this));
    OnAppHide();
}

void BaitRecover::OnDestroy() { Leave(); }

namespace {

// The countdowns of the current world; a world freed whole takes its list with it.
struct LiveList {
    std::vector<BaitRecover*> recovers;
};

}  // namespace

BaitRecover::BaitRecover() {
    if (engine::World::Exists()) engine::World::Get().Local<LiveList>().recovers.push_back(this);
}

BaitRecover::~BaitRecover() {
    Leave();
    if (engine::World::Exists()) std::erase(engine::World::Get().Local<LiveList>().recovers, this);
}

// Unlike the constructor and destructor, this does not test for a world, so the caller must.
const std::vector<BaitRecover*>& BaitRecover::Live() { return engine::World::Get().Local<LiveList>().recovers; }
