/*
 * Passes advertisement requests on to one bound backend. With none bound they do nothing, except a
 * rewarded one, which pays out.
 */
#include "platform/AdsBridge.h"

#include "engine/core/Log.h"
#include "platform/SDK.h"

AdsBridge& AdsBridge::Instance() {
    static AdsBridge instance;
    // Tried again at each call, since SDK::single is null until an SDK has started.
    if (!instance.ads) instance.ads = SDK::single;
    return instance;
}

void AdsBridge::ShowAppOpen(AdKeys key) {
    if (ads) ads->ShowAppOpen(key);
}

void AdsBridge::ShowInterstitial(AdKeys key) {
    if (ads) ads->ShowInterstitial(key);
}

void AdsBridge::ShowReward(AdKeys key, RewardAction action, FailedAction failed) {
    if (ads) {
        ads->ShowReward(key, std::move(action), std::move(failed));
        return;
    }
    engine::Log::Warning("ADS 广告入口为空!");
    // Runs before ShowReward returns, so callers must be ready for the reward during the call.
    if (action) action();
}

void AdsBridge::ShowBanner(AdKeys key) {
    if (ads) ads->ShowBanner(key);
}

void AdsBridge::HideBanner(AdKeys key) {
    if (ads) ads->HideBanner(key);
}

void AdsBridge::HideAllBanner() {
    if (ads) ads->HideAllBanner();
}

void AdsBridge::ShowCustomAd(AdKeys key) {
    if (ads) ads->ShowCustomAd(key);
}

void AdsBridge::HideCustomAd(AdKeys key) {
    if (ads) ads->HideCustomAd(key);
}

void AdsBridge::HideAllCustomAd() {
    if (ads) ads->HideAllCustomAd();
}

void AdsBridge::Unbind(const IAdsBridge* backend) {
    // The comparison keeps a second backend's end from unbinding the one in use.
    if (ads == backend) ads = nullptr;
}
