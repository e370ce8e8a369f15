// The cloud stages of start-up, which the default chain never enters: their bar values and
// labels, the retry dialog on every failure, and the remote record handed to the player record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FreshInstall.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/WallClock.h"
#include "save/GameData.h"
#include "services/ResourceManager.h"
#include "startup/StartLoading.h"

namespace {

// One stage as the player sees it: the bar's target and duration, with the label that goes with
// it. Equality compares all three, so a test can check the whole sequence at once.
struct Shown {
    float value;
    float seconds;
    std::string label;
    bool operator==(const Shown&) const = default;
};

// A recorded showDialog call, with both callbacks kept so that a test can press either button
// later.
struct Dialog {
    std::string mes, title, okTxt, noTxt;
    bool showNo;
    std::function<void()> ok, no;
};

// A cloud client whose answers the test gives later, as the HTTP queue would.
struct FakeCloud {
    std::vector<std::string> configFailures;  // one per call, consumed in order; then success
    std::vector<std::string> dataFailures;
    std::string record;
    int configCalls = 0, dataCalls = 0;
    // Holds one unanswered request; a further request would replace it.
    std::function<void()> pending;

    // The callbacks capture this object's address, so it has to stay in place for as long as the
    // client is used.
    StartLoading::CloudClient Client() {
        StartLoading::CloudClient c;
        c.getConfigUrl = [this](std::function<void()> ok, std::function<void(const std::string&)> fail) {
            const int call = configCalls++;
            // The call number is fixed when the request is made, and the callbacks are copied,
            // since the parameters are gone by the time Answer runs.
            pending = [this, call, ok, fail] {
                if (call < static_cast<int>(configFailures.size()))
                    fail(configFailures[call]);
                else
                    ok();
            };
        };
        c.getData = [this](std::function<void(const std::string&)> ok, std::function<void(const std::string&)> fail) {
            const int call = dataCalls++;
            pending = [this, call, ok, fail] {
                if (call < static_cast<int>(dataFailures.size()))
                    fail(dataFailures[call]);
                else
                    ok(record);
            };
        };
        c.openId = [] { return std::string("player42"); };
        return c;
    }
    void Answer() {
        // The slot is emptied before the answer runs, because a successful answer may start the
        // next stage and put its own request there. Emptying it afterwards would lose that
        // request.
        auto p = std::exchange(pending, nullptr);
        ASSERT_TRUE(p) << "no request is waiting";
        p();
    }
};

class StartLoadingCloudTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No localisation or tables here: the cloud stages are driven by hand.
        world.RegisterScene("Loading", [this](engine::Scene& scene) {
            engine::World::BuildScope scope;
            loading = &scene.CreateRoot("StartLoading").AddComponent<StartLoading>();
            loading->showProgress = [this](float v, float s) { shown.push_back({v, s, ""}); };
            // Fills in the entry that showProgress has just added, so a stage must set the bar
            // before the label.
            loading->showLabel = [this](const std::string& text) { shown.back().label = text; };
            loading->showDialog = [this](const std::string& mes, std::function<void()> ok, std::function<void()> no,
                                         const std::string& title, const std::string& okTxt, const std::string& noTxt,
                                         bool showNo) {
                dialogs.push_back({mes, title, okTxt, noTxt, showNo, std::move(ok), std::move(no)});
            };
            loading->cloud = cloud.Client();
            loading->SetEnabled(false);  // its first-frame stage is the default chain's
        });
        // Registered second and left empty, so that entering the game has a scene to load.
        world.RegisterScene(StartLoading::MainScene, [](engine::Scene&) {});
        world.LoadScene(0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }

    // Declared before the world, so the sandbox and the assets root are ready when the world is
    // built, and the sandbox outlives it.
    FreshInstall install{std::filesystem::path(KELPMOOR_SOURCE_DIR) / "assets"};
    engine::World world;
    StartLoading* loading = nullptr;
    FakeCloud cloud;
    std::vector<Shown> shown;
    std::vector<Dialog> dialogs;
};

// The expected look of each stage, shared by the tests; a changed label or bar value needs
// changing only here.
const Shown ServerConfig{0.6f, 0.2f, "获取服务器配置.."};
const Shown GameDataStage{0.8f, 0.2f, "获取游戏数据.."};
const Shown Entering{1.0f, 0.2f, "加载完成，进入游戏.."};

TEST_F(StartLoadingCloudTest, ConfigThenRecordThenTheMainSceneWithTheCloudUser) {
    cloud.record = R"({"money":321,"timestamp":99999999999})";
    loading->GetServerConfig();
    EXPECT_EQ(shown, std::vector<Shown>{ServerConfig});
    // Each Answer settles one request, and the next stage starts within that call, without a frame
    // in between.
    cloud.Answer();
    EXPECT_EQ(shown, (std::vector<Shown>{ServerConfig, GameDataStage}));
    cloud.Answer();
    EXPECT_EQ(shown, (std::vector<Shown>{ServerConfig, GameDataStage, Entering}));
    // The file name is built from the client's openId, here player42.
    EXPECT_EQ(GameData::Single().dataPath, "gamedata_player42.dt");
    EXPECT_EQ(GameData::Single().Money(), 321);
    // Twenty frames are 0.33 s, longer than the 0.2 s given to the bar.
    Frames(20);
    EXPECT_EQ(world.ActiveScene()->Name(), StartLoading::MainScene);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(StartLoadingCloudTest, WithTheCloudOnTheLoginStageGoesThroughTheCloudStages) {
    auto client = cloud.Client();
    // The fake leaves this callback unset, so the test that goes through the login stage supplies
    // it.
    client.enabled = [] { return true; };
    loading->cloud = client;
    loading->StartGame();
    // Login passes straight on to the server configuration, whose request is then sent but left
    // unanswered.
    EXPECT_EQ(shown, (std::vector<Shown>{{0.4f, 0.2f, "正在登录.."}, ServerConfig}));
    EXPECT_EQ(cloud.configCalls, 1);
}

TEST_F(StartLoadingCloudTest, AnEmptyRemoteRecordStillEntersTheGameWithANewRecord) {
    loading->GetGameData();
    cloud.Answer();
    EXPECT_EQ(shown, (std::vector<Shown>{GameDataStage, Entering}));
    EXPECT_EQ(GameData::Single().dataPath, "gamedata_player42.dt");
    // The fake's record is empty by default, so the money must be that of a fresh DataMap.
    EXPECT_EQ(GameData::Single().Money(), DataMap{}.money);
    Frames(20);
    EXPECT_EQ(world.ActiveScene()->Name(), StartLoading::MainScene);
}

TEST_F(StartLoadingCloudTest, FailuresOpenTheRetryDialogAndConfirmingRunsTheStageAgain) {
    // One row per stage, with the stage to run, the list of failures to fill and the dialog text
    // expected. A configuration error is shown as it is, while a record error is wrapped in a
    // fixed sentence with the error as its code.
    struct Case {
        const char* name;
        std::function<void(StartLoading&)> stage;
        bool failConfig;
        Shown stageShown;
        std::string message;
    };
    const Case cases[] = {
        {"config", [](StartLoading& l) { l.GetServerConfig(); }, true, ServerConfig, "服务器配置解析错误"},
        {"record", [](StartLoading& l) { l.GetGameData(); }, false, GameDataStage,
         "获取云端存档失败，请重试!\n错误代码：timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        dialogs.clear();
        // Assigned in place, so the address stays the same while the call counts, failures and
        // waiting request start afresh. Two failures are then queued: the first two tries fail and
        // the third succeeds.
        cloud = FakeCloud{};
        (c.failConfig ? cloud.configFailures : cloud.dataFailures) = {c.failConfig ? "服务器配置解析错误" : "timeout",
                                                                      "again"};
        loading->cloud = cloud.Client();
        c.stage(*loading);
        cloud.Answer();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].mes, c.message);
        EXPECT_EQ(dialogs[0].title, "提示");
        EXPECT_EQ(dialogs[0].okTxt, "重试");
        EXPECT_EQ(dialogs[0].noTxt, "");
        EXPECT_FALSE(dialogs[0].showNo);
        // Cancel does nothing; the player cannot skip the stage.
        dialogs[0].no();
        EXPECT_EQ(shown, std::vector<Shown>{c.stageShown});
        // Cancelling sends no new request either, so the stage simply waits with the dialog's
        // other button still usable.
        EXPECT_FALSE(cloud.pending);
        // Confirm repeats the stage from its start, bar and label included; it fails again.
        dialogs[0].ok();
        EXPECT_EQ(shown, (std::vector<Shown>{c.stageShown, c.stageShown}));
        cloud.Answer();
        ASSERT_EQ(dialogs.size(), 2u);
        dialogs[1].ok();
        cloud.Answer();  // now it succeeds
        EXPECT_EQ(dialogs.size(), 2u);
        // Three tries fill entries 0 to 2 with the same stage, so entry 3 is the one that follows
        // success: the game data after the configuration, or entering the game after the record.
        EXPECT_EQ(shown[3], c.failConfig ? GameDataStage : Entering);
    }
}

TEST_F(StartLoadingCloudTest, WithoutACloudClientTheStageSaysSoInTheRetryDialog) {
    // An empty client has no callbacks at all. Each stage still shows its bar and label, then
    // opens the dialog within the same call, with no Answer needed.
    loading->cloud = {};
    loading->GetServerConfig();
    loading->GetGameData();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].mes, "没有云存档客户端");
    // The missing client is reported through the same wrapping as any other record failure, in the
    // place of the error code.
    EXPECT_EQ(dialogs[1].mes, "获取云端存档失败，请重试!\n错误代码：没有云存档客户端");
    EXPECT_EQ(shown, (std::vector<Shown>{ServerConfig, GameDataStage}));
}

}  // namespace
