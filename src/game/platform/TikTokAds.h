#pragma once
// Backend for the TikTok mini-game host: its two unit ids and the screen size are kept, but no
// operation is implemented and nothing binds it. One instance, kept across scene switches.
#include "platform/IAdsBridge.h"
#include "services/SceneSingleton.h"

class TikTokAds : public SceneSingleton<TikTokAds>, public IAdsBridge {
public:
    // Unit ids of the host's advertising service.
    static constexpr const char* interstitialId = "kelpmoorinterst001";
    static constexpr const char* videoAdId = "kelpmoorvideoad001";

    int screenWidth = 0;
    int screenHeight = 0;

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
