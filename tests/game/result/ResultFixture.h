#pragma once
// The popup fixture plus what the two reward screens touch: the player record in a sandbox, a fish table of two fish
// and two debris species, the cast controller whose catch the result lists, a recording advertising backend, and both
// views built as the scene builds them.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fishing/CoinRewardView.h"
#include "fishing/CoinRewardViewBuilder.h"
#include "fishing/FishingLogic.h"
#include "fishing/ResultView.h"
#include "fishing/ResultViewBuilder.h"
#include "game/Sandbox.h"
#include "game/view/PopupFixture.h"
#include "platform/AdsBridge.h"
#include "save/GameData.h"
#include "tables/ConfigInit.h"

// Species of the test table.
constexpr int Sardine = 11001;    // fish, 2 stars
constexpr int Clownfish = 11002;  // fish, 1 star
constexpr int Boot = 31001;       // debris, 3 stars, pays 25
constexpr int Bottle = 31002;     // debris, 5 stars, pays 40

/// An advertising backend that answers rewarded requests as told and records every request.
class FakeAds : public IAdsBridge {
public:
    enum class Answer { Grant, Fail, Silent };
    Answer answer = Answer::Grant;
    std::vector<std::string> calls;

    void ShowInterstitial(AdKeys key) override { calls.push_back(Name("interstitial", key)); }
    void ShowReward(AdKeys key, RewardAction action, FailedAction failed) override {
        calls.push_back(Name("reward", key));
        if (answer == Answer::Grant && action) action();
        if (answer == Answer::Fail && failed) failed("no fill");
    }
    void ShowAppOpen(AdKeys) override {}
    void ShowBanner(AdKeys) override {}
    void HideBanner(AdKeys) override {}
    void HideAllBanner() override {}
    void ShowCustomAd(AdKeys) override {}
    void HideCustomAd(AdKeys) override {}
    void HideAllCustomAd() override {}

private:
    static std::string Name(const char* kind, AdKeys key) {
        return std::string(kind) + "(key" + std::to_string(static_cast<int>(key) + 1) + ")";
    }
};

class RewardScreensTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        sandbox.emplace(root / "data");
        Sandbox::LoadRecord();
        sandbox->UseAds(ads);
        {
            engine::World::BuildScope scope;
            auto& config = world.CreateNode("ConfigInit").AddComponent<ConfigInit>();
            config.fishConfigs = {Species(Sardine, 1, 2, 8), Species(Clownfish, 1, 1, 10), Species(Boot, 3, 3, 25),
                                  Species(Bottle, 3, 5, 40)};
            logic = &world.CreateNode("FishingLogic").AddComponent<FishingLogic>();
        }
        BuildResultView(*canvas);
        BuildCoinRewardView(*canvas);
        ResultView::Instance->touristSetIndex = [this](int index) { tourist.push_back(index); };
        CoinRewardView::Instance->touristSetIndex = [this](int index) { tourist.push_back(index); };
        Frames(1);
    }
    void TearDown() override {
        sandbox.reset();
        PopupTest::TearDown();
    }

    static IFishConfig Species(int id, int type, int star, int cash) {
        IFishConfig c;
        c.id = id;
        c.type = type;
        c.name = "species_" + std::to_string(id);
        c.star = star;
        c.cash = cash;
        return c;
    }
    /// The catch of a cast that just ended.
    void Caught(std::map<int, int> fresh, std::map<int, int> known, float maxDepth = 0) {
        logic->captureFishNew = std::move(fresh);
        logic->captureFish = std::move(known);
        logic->maxDepth = maxDepth;
    }
    /// Shows the result and runs until its close button is there (at most `seconds`).
    void ShowResult(float seconds = 5) {
        ResultView::Instance->Show();
        for (int i = 0; i < seconds * 60 && !Active("Canvas/ResultView/**/btnOK"); ++i) Frames(1);
    }
    /// Reloads the record from its file, as a restart would, and returns its money.
    static int SavedMoney() {
        GameData::Single().dataMap = DataMap{};
        GameData::Single().LoadData("local", "");
        return GameData::Single().Money();
    }

    std::optional<Sandbox> sandbox;
    FakeAds ads;
    FishingLogic* logic = nullptr;
    std::vector<int> tourist;
};
