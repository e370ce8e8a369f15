// The ad facade and the host bridge: rewards without a backend, the host's confirmation
// message, replaced and unconfirmed rewards, and the simulated desktop hosts.
#include "platform/AdsBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/core/Log.h"
#include "platform/SDK.h"
#include "platform/SimulatedAdHost.h"

namespace {

// Records the static methods the bridge calls, as "name" or "name(true)".
class FakeActivity : public SDK::AdActivity {
public:
    void CallStatic(const std::string& method) override { calls.push_back(method); }
    void CallStatic(const std::string& method, bool arg) override {
        calls.push_back(method + (arg ? "(true)" : "(false)"));
    }
    std::vector<std::string> calls;
};

class AdsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Log::SetQuiet(true);
        // The listener writes into this fixture's `logs`, so it has to be removed in TearDown
        // before the fixture goes.
        logId = engine::Log::AddListener([this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
    }
    void TearDown() override {
        engine::Log::RemoveListener(logId);
        engine::Log::SetQuiet(false);
        SDK::SetHostActivity(nullptr);
    }
    // An SDK object that has started with `activity` as its host.
    SDK& StartSdk(std::shared_ptr<SDK::AdActivity> activity) {
        // The host is set before the component exists, so it is already there when the SDK starts
        // in the frame run below.
        SDK::SetHostActivity(std::move(activity));
        SDK& sdk = world.CreateNode("SDK").AddComponent<SDK>();
        Frames(1);
        return sdk;
    }
    // The callbacks hold references to the caller's counters and may run many frames later, so the
    // counters must outlive the pending reward; the tests pass the fixture's own fields.
    void RequestReward(int& granted, int& failed) {
        AdsBridge::Instance().ShowReward(
            AdKeys::key1, [&granted] { ++granted; }, [&failed](const std::string&) { ++failed; });
    }
    // Matches whole lines, so a count also proves the exact text; Logged accepts a part of a line.
    int Count(std::string_view line) const {
        int n = 0;
        for (const auto& l : logs) n += l == line;
        return n;
    }
    bool Logged(std::string_view part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Steps the game until `done` holds and gives the time in game seconds, 60 frames to each, or
    // -1 once `limit` has passed. The condition is tested before a frame is run, so one that
    // already holds gives 0.
    double SecondsUntil(const std::function<bool()>& done, double limit) {
        for (int frame = 0; frame < limit * 60; ++frame) {
            if (done()) return frame / 60.0;
            Frames(1);
        }
        return -1;
    }

    std::vector<std::string> logs;
    int logId = 0;
    int granted = 0, failed = 0;
};

TEST_F(AdsTest, WithoutBackendARewardIsGrantedAtOnceAndEverythingElseIsIgnored) {
    RequestReward(granted, failed);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(failed, 0);
    // Without a backend the reward request logs this line. The interstitial and the banner below
    // add none, and the reward without an action adds one more, which makes two.
    EXPECT_EQ(Count("ADS 广告入口为空!"), 1);

    AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
    AdsBridge::Instance().ShowBanner(AdKeys::key1);
    AdsBridge::Instance().ShowReward(AdKeys::key1, nullptr, nullptr);  // no action: nothing to run
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Count("ADS 广告入口为空!"), 2);
    EXPECT_EQ(AdsBridge::Instance().ads, nullptr);
}

TEST_F(AdsTest, TheHostsConfirmationRunsTheRewardOnceAndNeverTheFailure) {
    auto host = std::make_shared<FakeActivity>();
    SDK& sdk = StartSdk(host);
    EXPECT_TRUE(Logged("★★★"));
    EXPECT_EQ(SDK::single, &sdk);

    RequestReward(granted, failed);
    EXPECT_EQ(AdsBridge::Instance().ads, &sdk);
    // The whole list is compared, so this also shows that the request reached the host just once.
    EXPECT_EQ(host->calls, std::vector<std::string>{"showRewardVideoAd"});
    EXPECT_EQ(granted, 0) << "the reward waits for the host";

    // The host answers by method name, as a message to the component; its argument ends up in the
    // log line after the colon.
    sdk.SendMessage("HandleRewardVideo", "done");
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Count("激励视频获得奖励:done"), 1);
    // The first confirmation used up the pending reward, so this one is still logged but finds
    // nothing to run.
    sdk.SendMessage("HandleRewardVideo", "again");
    EXPECT_EQ(granted, 1) << "a second confirmation runs nothing";
    EXPECT_EQ(Count("激励视频获得奖励:again"), 1);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(Logged("ADS 广告入口为空!"));
}

TEST_F(AdsTest, OfTwoRewardsRequestedBeforeTheHostAnswersOnlyTheSecondRuns) {
    SDK& sdk = StartSdk(std::make_shared<FakeActivity>());
    int first = 0, second = 0;
    AdsBridge::Instance().ShowReward(
        AdKeys::key1, [&] { ++first; }, nullptr);
    AdsBridge::Instance().ShowReward(
        AdKeys::key1, [&] { ++second; }, nullptr);
    // One reward is held at a time and the second request took the first one's place. The first
    // answer runs it and the second answer finds nothing.
    sdk.HandleRewardVideo("");
    sdk.HandleRewardVideo("");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsTest, HostMessagesWithoutAPendingRewardOnlyLog) {
    SDK& sdk = StartSdk(std::make_shared<FakeActivity>());
    sdk.SendMessage("HandleRewardVideo", "stray");
    sdk.SendMessage("FromJava", "hello from the host");
    // No handler has this name; the message ends as a log line that names it.
    sdk.SendMessage("Nonsense", "x");
    EXPECT_EQ(Count("激励视频获得奖励:stray"), 1);
    EXPECT_EQ(Count("hello from the host"), 1);
    EXPECT_TRUE(Logged("Nonsense"));
}

TEST_F(AdsTest, ABridgeWithoutHostActivityDropsTheRequest) {
    SDK& sdk = StartSdk(nullptr);
    RequestReward(granted, failed);
    // A late confirmation shows that the request was dropped and not kept waiting: it grants
    // nothing, and no failure was reported either.
    sdk.HandleRewardVideo("late");
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(Logged("ADS 广告入口为空!")) << "the bridge is bound even without a host";
}

TEST_F(AdsTest, BridgeOperationsCallTheHostsStaticMethodsByName) {
    auto host = std::make_shared<FakeActivity>();
    SDK& sdk = StartSdk(host);
    struct Case {
        std::function<void()> call;
        std::string method;
    };
    const std::vector<Case> cases = {
        {[&] { sdk.ShowInsert(); }, "showInterstitialAd"},
        {[&] { sdk.ShowBanner(true); }, "setBannerShow(true)"},
        {[&] { sdk.ShowBanner(false); }, "setBannerShow(false)"},
        {[&] { sdk.ShowVideo(); }, "showFullVideoAd"},
        {[&] { sdk.ShowFeed(true); }, "setFeedShow(true)"},
        {[&] { sdk.ShowRewardVideo([] {}); }, "showRewardVideoAd"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison sees the calls of that one operation.
        host->calls.clear();
        c.call();
        EXPECT_EQ(host->calls, std::vector<std::string>{c.method});
    }
    // The same kinds of advertisement asked for through the facade, not on the SDK directly, must
    // leave the host untouched.
    host->calls.clear();
    auto& bridge = AdsBridge::Instance();
    bridge.ShowInterstitial(AdKeys::key1);
    bridge.ShowAppOpen(AdKeys::key1);
    bridge.ShowBanner(AdKeys::key1);
    bridge.HideAllBanner();
    bridge.ShowCustomAd(AdKeys::key1);
    EXPECT_TRUE(host->calls.empty()) << "only rewards reach the Android host";
}

TEST_F(AdsTest, ADestroyedBridgeLeavesTheFacadeGrantingAtOnce) {
    SDK& sdk = StartSdk(std::make_shared<FakeActivity>());
    // This reward is left unanswered on purpose. It must vanish with the bridge, so the final
    // count is 1, from the second request, and not 2.
    RequestReward(granted, failed);
    world.Destroy(sdk.GetNode());
    Frames(1);
    EXPECT_EQ(SDK::single, nullptr);
    RequestReward(granted, failed);
    EXPECT_EQ(granted, 1);
}

TEST_F(AdsTest, PlainDesktopRunsMakeNoBackend) {
    SetAdsMode("none");
    EXPECT_EQ(BuildAdBackend(), nullptr);
    // An unknown mode is reported in the log and, like "none", yields no backend.
    SetAdsMode("sometimes");
    EXPECT_TRUE(Logged("ads mode \"sometimes\" is unknown"));
    EXPECT_EQ(BuildAdBackend(), nullptr);
}

TEST_F(AdsTest, TheSimulatedHostShowsAnAdvertisementThenPaysThroughTheHostMessage) {
    SetAdsMode("simulated");
    ASSERT_NE(BuildAdBackend(), nullptr);
    // One frame for the new host to start before a reward is asked of it; the frame after the
    // request brings up the overlay.
    Frames(1);
    RequestReward(granted, failed);
    Frames(1);
    engine::Node* overlay = world.FindPath(SimulatedAdHost::OverlayName);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->ActiveInHierarchy());
    EXPECT_NE(world.FindPath("AdOverlay/**/countdown"), nullptr);

    const double waited = SecondsUntil([&] { return granted > 0; }, 10);
    // One frame has already passed since the request when the counting begins; the tolerance of
    // 0.05 seconds, three frames, takes that in.
    EXPECT_NEAR(waited, SimulatedAdHost::ShowSeconds, 0.05);
    EXPECT_EQ(Count("激励视频获得奖励:simulated"), 1);
    Frames(1);
    EXPECT_EQ(world.FindPath(SimulatedAdHost::OverlayName), nullptr);
    // Ten more seconds of game time, to show that the reward is not paid a second time.
    Frames(600);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(AdsTest, TheFailingHostShowsAnAdvertisementButNeverConfirms) {
    SetAdsMode("fail");
    ASSERT_NE(BuildAdBackend(), nullptr);
    Frames(1);
    RequestReward(granted, failed);
    Frames(1);
    EXPECT_NE(world.FindPath(SimulatedAdHost::OverlayName), nullptr);
    // Ten seconds of game time, enough for the overlay to close by itself.
    Frames(10 * 60);
    EXPECT_EQ(world.FindPath(SimulatedAdHost::OverlayName), nullptr);
    EXPECT_EQ(granted, 0);
    // An advertisement that ends unconfirmed calls neither callback, so a caller waiting for the
    // failure would hear nothing.
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(Logged("激励视频获得奖励"));
}

}  // namespace
