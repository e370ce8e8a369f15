/*
 * Connects the game's advertisement requests to a host activity, which is called by method name
 * and answers through SendMessage. SetAdsMode chooses the host, BuildAdBackend creates the
 * component if there is one, and Start publishes it as `single` for AdsBridge to bind.
 */
#include "platform/SDK.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/AdsBridge.h"
#include "platform/SimulatedAdHost.h"

SDK* SDK::single = nullptr;

namespace {

std::shared_ptr<SDK::AdActivity>& Host() {
    static std::shared_ptr<SDK::AdActivity> host;
    return host;
}

}  // namespace

void SDK::SetHostActivity(std::shared_ptr<AdActivity> activity) { Host() = std::move(activity); }

std::shared_ptr<SDK::AdActivity> SDK::HostActivity() { return Host(); }

void SDK::Start() {
    engine::Log::Info("★★★");
    // Takes the host as it is at start; a later SetHostActivity only changes what HostActivity
    // returns.
    adActivity = HostActivity();
    if (!single) single = this;
    engine::World::Get().DontDestroyOnLoad(GetNode());
}

SDK::~SDK() {
    // Must be cleared as well as unbound, or the next AdsBridge::Instance() would bind the
    // destroyed object again.
    if (single == this) single = nullptr;
    AdsBridge::Instance().Unbind(this);
}

void SDK::ShowInsert() { Call("showInterstitialAd"); }

void SDK::ShowBanner(bool show) { Call("setBannerShow", show); }

void SDK::ShowVideo() { Call("showFullVideoAd"); }

void SDK::ShowRewardVideo(std::function<void()> action) {
    if (!adActivity) return;
    // Stored before the call, so a host that answers during it finds the reward. A new request
    // replaces one still waiting.
    rewardBack = std::move(action);
    Call("showRewardVideoAd");
}

void SDK::ShowFeed(bool show) { Call("setFeedShow", show); }

void SDK::FromJava(const std::string& msg) { engine::Log::Info("{}", msg); }

void SDK::HandleRewardVideo(const std::string& msg) {
    engine::Log::Info("激励视频获得奖励:{}", msg);
    // Cleared before running: the reward may ask for the next advertisement.
    auto reward = std::move(rewardBack);
    // A moved-from function has no guaranteed state; the explicit null makes a repeated host
    // message grant nothing.
    rewardBack = nullptr;
    if (reward) reward();
}

void SDK::SendMessage(const std::string& name, const std::string& msg) {
    if (name == "FromJava") {
        FromJava(msg);
    } else if (name == "HandleRewardVideo") {
        HandleRewardVideo(msg);
    } else {
        engine::Log::Warning("SDK: unknown host message \"{}\"", name);
    }
}

void SDK::ShowReward(AdKeys, RewardAction action, FailedAction) { ShowRewardVideo(std::move(action)); }

void SDK::Call(const std::string& method) {
    if (adActivity) adActivity->CallStatic(method);
}

void SDK::Call(const std::string& method, bool arg) {
    if (adActivity) adActivity->CallStatic(method, arg);
}

// Call before BuildAdBackend, which looks at the host only once.
void SetAdsMode(std::string_view mode) {
    if (mode.empty() || mode == "none") {
        SDK::SetHostActivity(nullptr);
    } else if (mode == "simulated") {
        SDK::SetHostActivity(std::make_shared<SimulatedAdHost>(true));
    } else if (mode == "fail") {
        SDK::SetHostActivity(std::make_shared<SimulatedAdHost>(false));
    } else {
        engine::Log::Error("ads mode \"{}\" is unknown (none, simulated or fail); keeping the current one", mode);
    }
}

SDK* BuildAdBackend() {
    // Without an SDK, AdsBridge grants rewarded requests at once; an SDK lacking a host would drop
    // them in ShowRewardVideo.
    if (!SDK::HostActivity()) return nullptr;
    return &engine::World::Get().CreateNode(SDK::ReceiverName).AddComponent<SDK>();
}
