#pragma once
// The advertising backend of this build: a bridge to the host application's advertising
// activity, a Java class whose static methods it calls by name, and the two named messages the
// host sends back. The host decides when a reward is earned; the bridge keeps the one reward
// callback waiting for that confirmation. A desktop run has a host only when --ads asks for a
// simulated one (SetAdsMode); without a host no SDK is made and the facade grants rewards at
// once. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "platform/IAdsBridge.h"

class SDK : public engine::Component, public IAdsBridge {
public:
    /// The host's advertising activity class. Methods: "showInterstitialAd",
    /// "showRewardVideoAd", "showFullVideoAd" (no argument), "setBannerShow", "setFeedShow"
    /// (one boolean).
    class AdActivity {
    public:
        virtual ~AdActivity() = default;
        virtual void CallStatic(const std::string& method) = 0;
        virtual void CallStatic(const std::string& method, bool arg) = 0;
    };

    /// Name of the scene object the host's messages are addressed to.
    static constexpr const char* ReceiverName = "SDK";

    /// The first SDK to start; nullptr before that and after it is destroyed.
    static SDK* single;
    /// Bound at start to the host's activity; empty when the host has none.
    std::shared_ptr<AdActivity> adActivity;
    /// The reward waiting for the host's confirmation, or empty.
    std::function<void()> rewardBack;

    /// The activity that SDKs bind when they start (set by SetAdsMode; tests set their own).
    static void SetHostActivity(std::shared_ptr<AdActivity> activity);
    static std::shared_ptr<AdActivity> HostActivity();

    /// Logs "★★★", binds `adActivity`, becomes `single` if none is, survives scene switches.
    void Start() override;
    /// Clears `single` and unbinds the facade (also when the world goes without callbacks).
    ~SDK() override;

    void ShowInsert();
    void ShowBanner(bool show);
    void ShowVideo();
    /// Stores `action` (replacing one that never completed) and asks the host for a rewarded
    /// video. Without an activity the request is dropped and `action` never runs.
    void ShowRewardVideo(std::function<void()> action);
    void ShowFeed(bool show);

    // Messages from the host.
    /// Logs `msg`.
    void FromJava(const std::string& msg);
    /// Logs "激励视频获得奖励:" + msg, then runs the waiting reward once.
    void HandleRewardVideo(const std::string& msg);
    /// Delivers the host message `name` with its text; an unknown name is logged and ignored.
    void SendMessage(const std::string& name, const std::string& msg);

    // The backend interface: rewards go to ShowRewardVideo (key and failure callback unused),
    // every other request does nothing.
    void ShowAppOpen(AdKeys) override {}
    void ShowInterstitial(AdKeys) override {}
    void ShowReward(AdKeys key, RewardAction action, FailedAction failed) override;
    void ShowBanner(AdKeys) override {}
    void HideBanner(AdKeys) override {}
    void HideAllBanner() override {}
    void ShowCustomAd(AdKeys) override {}
    void HideCustomAd(AdKeys) override {}
    void HideAllCustomAd() override {}

private:
    void Call(const std::string& method);
    void Call(const std::string& method, bool arg);
};

/// Chooses this run's advertising host: "none" (the default: no backend, rewards granted at
/// once), "simulated" (an on-screen advertisement that confirms its reward after a few
/// seconds) or "fail" (one that is shown but never confirms). An unknown mode is logged as an
/// error and changes nothing. Call before the loading scene is built.
void SetAdsMode(std::string_view mode);

/// Makes the surviving "SDK" object when this run has an advertising host; nothing (nullptr)
/// otherwise. The loading scene calls it once.
SDK* BuildAdBackend();
