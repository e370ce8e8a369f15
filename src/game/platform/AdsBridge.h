#pragma once
// The one door of the game to advertisements. It forwards to the backend of this build, the
// host bridge SDK, bound on first use once the SDK has started. Without any backend a rewarded
// request grants its reward at once, so a desktop game without an advertising host still works.
// Lives for the whole process. Main thread only.
#include "platform/IAdsBridge.h"

class AdsBridge : public IAdsBridge {
public:
    /// The facade; every call first tries to bind the backend while none is bound.
    static AdsBridge& Instance();

    /// The backend, or nullptr while none has started. Not owned: the backend unbinds itself
    /// (Unbind) when it goes away.
    IAdsBridge* ads = nullptr;

    void ShowAppOpen(AdKeys key) override;
    void ShowInterstitial(AdKeys key) override;
    /// Without a backend: logs "ADS 广告入口为空!" and runs `action` at once; `failed` never runs.
    void ShowReward(AdKeys key, RewardAction action, FailedAction failed) override;
    void ShowBanner(AdKeys key) override;
    void HideBanner(AdKeys key) override;
    void HideAllBanner() override;
    void ShowCustomAd(AdKeys key) override;
    void HideCustomAd(AdKeys key) override;
    void HideAllCustomAd() override;

    /// Forgets `backend` when it is the bound one (its object is being destroyed).
    void Unbind(const IAdsBridge* backend);

private:
    AdsBridge() = default;
};
