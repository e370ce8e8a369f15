#pragma once
// Backend for the WeChat mini-game host: its placement lists and screen size are kept, but no
// operation is implemented and nothing binds it. One instance, kept across scene switches.
#include <string>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/ui/Text.h"
#include "platform/IAdsBridge.h"
#include "services/SceneSingleton.h"

struct AdRwardItem {
    std::string desc = "激励视频";
    AdKeys key = AdKeys::key1;
    std::string adId;  ///< the platform's unit id
    bool isFirst = true;
};

struct AdInterstitialItem {
    std::string desc = "插屏";
    AdKeys key = AdKeys::key1;
    std::string adId;
    bool preload = false;
};

struct AdCustomItem {
    std::string desc;
    AdKeys key = AdKeys::key1;
    std::string adId;
    int interval = 60;  ///< seconds
    bool preload = true;
    float xRatio = 0, yRatio = 0, widthRatio = 0;  ///< fractions of the screen
};

struct AdBannerItem {
    std::string desc = "Banner";
    AdKeys key = AdKeys::key1;
    std::string adId;
    int interval = 60;  ///< seconds
    bool isAutoFit = true;
    bool isTop = false;
    float xRatio = 0, widthRatio = 0;  ///< fractions of the screen
};

class WeChatAds : public SceneSingleton<WeChatAds>, public IAdsBridge {
public:
    std::vector<AdRwardItem> rewards;
    std::vector<AdInterstitialItem> intersts;
    std::vector<AdCustomItem> customs;
    std::vector<AdBannerItem> banners;
    int screenWidth = 1;
    int screenHeight = 1;
    engine::ComponentRef<engine::Text> tVersion;
    bool isWaiting = false;
    bool IsInitd = false;

    /// Claims the instance; a later one destroys its own object.
    void Awake() override;

    // Each throws std::logic_error: this host is not implemented.
    void ShowAppOpen(AdKeys key) override;
    void ShowInterstitial(AdKeys key) override;
    void ShowReward(AdKeys key, RewardAction action, FailedAction failed) override;
    void ShowBanner(AdKeys key) override;
    void HideBanner(AdKeys key) override;
    void HideAllBanner() override;
    void ShowCustomAd(AdKeys key) override;
    void HideCustomAd(AdKeys key) override;
    void HideAllCustomAd() override;
};
