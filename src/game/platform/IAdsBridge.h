#pragma once
// What an advertising backend offers. Calls are made on the main thread; callbacks run there
// too, possibly many frames later.
#include <functional>
#include <string>

#include "platform/AdKeys.h"

class IAdsBridge {
public:
    /// Runs when a rewarded advertisement has been watched to the end.
    using RewardAction = std::function<void()>;
    /// Runs with the backend's error text when no reward can be earned.
    using FailedAction = std::function<void(const std::string& error)>;

    virtual ~IAdsBridge() = default;

    virtual void ShowAppOpen(AdKeys key) = 0;
    virtual void ShowInterstitial(AdKeys key) = 0;
    /// `action` runs at most once, when the reward is earned; `failed` (may be empty) when it
    /// cannot be. A backend may run neither, e.g. when the player closes the advertisement.
    virtual void ShowReward(AdKeys key, RewardAction action, FailedAction failed) = 0;
    virtual void ShowBanner(AdKeys key) = 0;
    virtual void HideBanner(AdKeys key) = 0;
    virtual void HideAllBanner() = 0;
    virtual void ShowCustomAd(AdKeys key) = 0;
    virtual void HideCustomAd(AdKeys key) = 0;
    virtual void HideAllCustomAd() = 0;
};
