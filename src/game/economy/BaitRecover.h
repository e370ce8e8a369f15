#pragma once
// The bait countdown of the main screen: one bait back every 1800 s while the stock is below 5
// (and bait is not unlimited today), also for the time the game was away. Leaving hands the
// seconds left and the local time to the preferences; the next start catches up from them.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class BaitRecover : public engine::Component {
public:
    static constexpr int baitRecoverTime = 1800;
    static constexpr const char* baitNowCountKey = "baitNowCountKey";
    static constexpr const char* baitRecoverKey = "baitRecoverTime";
    /// Recovery stops at this stock, the stock of a new record.
    static constexpr int MaxBait = 5;

    /// "{mm}分{ss}秒"; its parent is the countdown group, shown only while recovering.
    engine::ComponentRef<engine::Text> tRecover;
    bool inited = false;
    bool needRecover = false;
    /// Seconds to the next bait, 1 to 1800.
    int timeCount = baitRecoverTime;
    /// Unscaled clock (engine::Time::UnscaledTime) of the last one-second tick.
    double timer = 0;

    /// Catch-up, status refresh, then follows "refresh_money" with the status refresh.
    void Start() override;
    /// The one-second tick.
    void LateUpdate() override;
    /// Leaves the event bus, then the hand-off.
    void OnDestroy() override;
    BaitRecover();
    /// The game quits without destroy callbacks: the hand-off happens here then.
    ~BaitRecover() override;
    BaitRecover(const BaitRecover&) = delete;
    BaitRecover& operator=(const BaitRecover&) = delete;
    /// The countdowns of the current world, destroyed ones included, in the order made.
    static const std::vector<BaitRecover*>& Live();

    /// Catches up on the time since the stored leave time; the argument is ignored.
    void OnAppShow(const std::any& param = {});
    /// Stores the seconds left and the local time, and flushes the preferences.
    void OnAppHide();
    /// needRecover and the countdown group from the record.
    void RefreshStatus(const std::any& param = {});

    /// 61 → "01分01秒".
    static std::string FormatCountdown(int seconds);

private:
    void Leave();
    bool handedOff = false;
};
