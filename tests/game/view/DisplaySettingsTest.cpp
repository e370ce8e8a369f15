// The display rows of the settings: interface size, calmer motion and high contrast act at
// once, are kept in the preferences and come back after a restart.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/view/PopupFixture.h"
#include "platform/DataCenter.h"
#include "ui/DisplaySettings.h"
#include "ui/IdleLoop.h"
#include "ui/Popups.h"
#include "ui/SettingView.h"

namespace {

constexpr const char* Rows = "Canvas/SettingView/**/";

class DisplaySettingsTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        DisplaySettings::Single().Load();
    }
    void TearDown() override {
        // The settings are the process's: the next test starts from the defaults.
        engine::Preferences::DeleteAll();
        DisplaySettings::Single().Load();
        PopupTest::TearDown();
    }
    void Open() {
        BuildSettingView(*canvas);
        SettingView::Instance->Show();
        Frames(15);
    }
    std::string ScaleText() const {
        return world.FindPath(std::string(Rows) + "uiScale/value/Text")->GetComponent<engine::Text>()->GetText();
    }
    bool Interactable(const std::string& path) const {
        return world.FindPath(std::string(Rows) + path)->GetComponent<engine::Button>()->IsInteractable();
    }
    DisplaySettings& Settings() const { return DisplaySettings::Single(); }
};

}  // namespace

TEST_F(DisplaySettingsTest, TheSizeStepsByTenBetweenItsEndsAndScalesTheCanvasAtOnce) {
    Open();
    EXPECT_EQ(ScaleText(), "100%");
    EXPECT_TRUE(Interactable("uiScale/ClickUiScale_0"));
    EXPECT_TRUE(Interactable("uiScale/ClickUiScale_1"));
    Click(std::string(Rows) + "uiScale/ClickUiScale_0");
    EXPECT_EQ(ScaleText(), "90%");
    EXPECT_FLOAT_EQ(engine::Canvas::Scale(), 0.9f) << "a 1080 high window at 90 %";
    EXPECT_FALSE(Interactable("uiScale/ClickUiScale_0")) << "90 % is the smallest";
    for (int i = 0; i < 6; ++i) Click(std::string(Rows) + "uiScale/ClickUiScale_1");
    EXPECT_EQ(ScaleText(), "150%");
    EXPECT_EQ(DataCenter::GetInt("UiScale", 0), 150);
    EXPECT_FALSE(Interactable("uiScale/ClickUiScale_1")) << "150 % is the largest";
    EXPECT_TRUE(Interactable("uiScale/ClickUiScale_0"));
    // The whole size where the HUD has room for it; a squarer window grows as far as it can.
    struct Shape {
        int w, h;
        float least;
    };
    for (const Shape& shape : {Shape{2520, 1080, 1.5f}, Shape{1920, 1080, 1.5f}, Shape{1024, 768, 1.2f}}) {
        SCOPED_TRACE(testing::Message() << shape.w << "x" << shape.h);
        engine::Screen::SetSize(shape.w, shape.h);
        EXPECT_GE(engine::Canvas::EffectiveUiScale(), shape.least - 1e-3f);
        const engine::Vec2 size = engine::Canvas::Size();
        EXPECT_GE(size.x, 1199.9f) << "but never smaller than the layouts need";
        EXPECT_GE(size.y, 719.9f);
    }
}

TEST_F(DisplaySettingsTest, StoredValuesComeBackAfterARestartAndOddSizesSnapIntoRange) {
    struct Case {
        int stored;
        int read;
    };
    for (const Case& c : {Case{120, 120}, Case{47, 90}, Case{1000, 150}, Case{124, 120}, Case{126, 130}}) {
        SCOPED_TRACE(c.stored);
        DataCenter::SetInt("UiScale", c.stored);
        DataCenter::SetBool("CalmMotion", true);
        DataCenter::SetBool("HighContrast", true);
        ReopenPreferences();
        Settings().Load();
        EXPECT_EQ(Settings().UiScale(), c.read);
        EXPECT_TRUE(Settings().CalmMotion());
        EXPECT_TRUE(Settings().HighContrast());
    }
    engine::Preferences::DeleteAll();
    Settings().Load();
    EXPECT_EQ(Settings().UiScale(), 100) << "absent keys read as the defaults";
    EXPECT_FALSE(Settings().CalmMotion());
    EXPECT_FALSE(Settings().HighContrast());
}

TEST_F(DisplaySettingsTest, TheSwitchesShowTheirStateAndStoreIt) {
    struct Case {
        const char* handler;
        const char* key;
        bool (DisplaySettings::*read)() const;
    };
    const Case cases[] = {
        {"calmMotion/calmSwitchs/ClickCalmMotion", "CalmMotion", &DisplaySettings::CalmMotion},
        {"highContrast/contrastSwitchs/ClickHighContrast", "HighContrast", &DisplaySettings::HighContrast}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string looks = std::string(Rows) + c.handler;
        ASSERT_TRUE(Active(looks + "_1")) << "off at first";
        const int clicks = engine::Audio::PlayCount("UIClick");
        Click(looks + "_1");
        EXPECT_TRUE((Settings().*c.read)());
        EXPECT_TRUE(DataCenter::GetBool(c.key));
        EXPECT_TRUE(Active(looks + "_0"));
        EXPECT_EQ(engine::Audio::PlayCount("UIClick") - clicks, 1);
        Click(looks + "_0");
        EXPECT_FALSE((Settings().*c.read)());
        EXPECT_FALSE(DataCenter::GetBool(c.key));
    }
}

TEST_F(DisplaySettingsTest, CalmerMotionStillsIdleLoopsAtRestAndShortensThePopups) {
    engine::Node& icon = world.CreateNode("icon");
    icon.SetLocalPosition({5, 0, 0});
    AddIdleLoop(icon, [](engine::Node& node) {
        return engine::Tweens::MoveY(node, 3, 0.5f, engine::Space::Local).SetLoops(-1, engine::LoopType::Yoyo);
    });
    Frames(10);
    EXPECT_GT(icon.LocalPosition().y, 0.1f) << "bobbing";
    Settings().SetCalmMotion(true);
    Frames(2);
    EXPECT_EQ(icon.LocalPosition(), (engine::Vec3{5, 0, 0})) << "back at rest";
    Frames(10);
    EXPECT_EQ(icon.LocalPosition(), (engine::Vec3{5, 0, 0})) << "and stays there";
    Settings().SetCalmMotion(false);
    Frames(10);
    EXPECT_GT(icon.LocalPosition().y, 0.1f) << "bobbing again";

    // The grow of a popup takes 0.2 s; calmer, well under that.
    BuildSettingView(*canvas);
    Settings().SetCalmMotion(true);
    SettingView::Instance->Show();
    Frames(6);
    EXPECT_EQ(world.FindPath("Canvas/SettingView/content/anim")->LocalScale(), (engine::Vec3{1, 1, 1}));
}
