#pragma once
// A stand-in for the Android host's advertising activity on desktop runs (--ads simulated or
// --ads fail). A rewarded video is a full-screen "advertisement" overlay named "AdOverlay"
// that blocks the game for ShowSeconds of real time; then the overlay closes and, when the host
// pays, it sends "HandleRewardVideo" to the "SDK" object, exactly as the Java side would. A
// host that does not pay (--ads fail) is one whose video fails to load: its overlay shows a
// short localised failure message for FailSeconds and it sends only a "FromJava" note. Other
// methods are logged. While the overlay shows, it alone takes input.
#include <memory>
#include <string>

#include "engine/core/NodeRef.h"
#include "platform/SDK.h"

class SimulatedAdHost : public SDK::AdActivity, public std::enable_shared_from_this<SimulatedAdHost> {
public:
    /// Real (unscaled) seconds the overlay stays.
    static constexpr float ShowSeconds = 3.0f;
    /// Real seconds the failure message stays.
    static constexpr float FailSeconds = 1.6f;
    static constexpr const char* OverlayName = "AdOverlay";

    /// `pays`: whether a watched video confirms its reward. Made through std::make_shared.
    explicit SimulatedAdHost(bool pays) : pays(pays) {}

    /// "showRewardVideoAd" opens the overlay (a request while one shows starts it again).
    void CallStatic(const std::string& method) override;
    void CallStatic(const std::string& method, bool arg) override;

    /// Whether an advertisement overlay is on screen (the keyboard path asks before acting).
    static bool OverlayShown();

private:
    void ShowOverlay();
    void Finish();

    bool pays;
    engine::NodeRef overlay;
};
