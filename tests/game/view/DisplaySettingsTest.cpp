// The display rows of the settings: interface size, calmer motion and high contrast act at
// once, are kept in the preferences and come back after a restart.
#include <gtest/gtest.h>

#include <string>

#include "economy/HudLayout.h"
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

// The ** stands for the levels between the popup's root and its rows, so the tests name only the
// row and what is below it.
constexpr const char* Rows = "Canvas/SettingView/**/";

class DisplaySettingsTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The settings are one object for the whole process, so they are read again once the base
        // fixture is set up.
        DisplaySettings::Single().Load();
    }
    void TearDown() override {
        // The settings are the process's: the next test starts from the defaults.
        engine::Preferences::DeleteAll();
        // Only after the keys are gone: loading first would keep the stored values in the object.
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
    // Six steps of ten lead from 90 to 150, so the last click lands exactly on the upper end.
    for (int i = 0; i < 6; ++i) Click(std::string(Rows) + "uiScale/ClickUiScale_1");
    EXPECT_EQ(ScaleText(), "150%");
    EXPECT_EQ(DataCenter::GetInt("UiScale", 0), 150);
    EXPECT_FALSE(Interactable("uiScale/ClickUiScale_1")) << "150 % is the largest";
    EXPECT_TRUE(Interactable("uiScale/ClickUiScale_0"));
    // The whole size where the HUD has room for it; a squarer window grows as far as it can.
    struct Shape {
        int w, h;
        // The least size that has to take effect while 150 % is chosen, as a factor.
        float least;
    };
    for (const Shape& shape : {Shape{2520, 1080, 1.5f}, Shape{1920, 1080, 1.5f}, Shape{1024, 768, 1.2f}}) {
        SCOPED_TRACE(testing::Message() << shape.w << "x" << shape.h);
        engine::Screen::SetSize(shape.w, shape.h);
        EXPECT_GE(engine::Canvas::EffectiveUiScale(), shape.least - 1e-3f);
        const engine::Vec2 size = engine::Canvas::Size();
        // The limits are 1200 by 720 units; the missing 0.1 allows for rounding.
        EXPECT_GE(size.x, 1199.9f) << "but never smaller than the layouts need";
        EXPECT_GE(size.y, 719.9f);
    }
}

TEST_F(DisplaySettingsTest, StoredValuesComeBackAfterARestartAndOddSizesSnapIntoRange) {
    struct Case {
        int stored;
        int read;
    };
    // 47 and 1000 go to the nearest end, 124 and 126 to the nearest ten. The values are stored
    // without the settings' own setters, so it is Load that has to correct them.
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
    // Both switches are still on from the last case, so this also shows that an absent key resets
    // a value and does not leave it as it was.
    engine::Preferences::DeleteAll();
    Settings().Load();
    EXPECT_EQ(Settings().UiScale(), 100) << "absent keys read as the defaults";
    EXPECT_FALSE(Settings().CalmMotion());
    EXPECT_FALSE(Settings().HighContrast());
}

TEST_F(DisplaySettingsTest, TheSwitchesShowTheirStateAndStoreIt) {
    // The handler is a path without its ending: the look ending in _1 is up while the switch is
    // off, the one ending in _0 while it is on. The key is the stored name, and read points to the
    // getter to ask.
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
        // The count runs on across clicks and cases, so only the difference tells that this click
        // sounded once.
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
    // A rest position away from the origin shows that the loop goes back to the node's own place
    // and not to zero.
    icon.SetLocalPosition({5, 0, 0});
    // The tween comes from a function, so a loop stopped by calmer motion can be made anew. It
    // takes y to 3 and back, 0.5 s each way, and -1 repeats it without end.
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
    // Set before Show, so that the popup opens with the shorter grow; after six frames it has to
    // be exactly at full size.
    Settings().SetCalmMotion(true);
    SettingView::Instance->Show();
    Frames(6);
    EXPECT_EQ(world.FindPath("Canvas/SettingView/content/anim")->LocalScale(), (engine::Vec3{1, 1, 1}));
}

namespace {

// The hint under the size, or "" when it is hidden.
std::string HintText(const engine::World& world) {
    const engine::Node* text = world.FindPath(std::string(Rows) + "uiScale/hint/Text");
    // A missing hint and a hidden one both read as empty; a parent that is switched off hides it
    // too.
    if (!text || !text->ActiveInHierarchy()) return "";
    return text->GetComponent<engine::Text>()->GetText();
}

// Reports a missing or unplaced node as a failure without stopping, since a fatal assertion cannot
// be used in a function that returns a value. The empty rectangle lets the caller go on.
engine::Rect RectOf(engine::World& world, const std::string& path) {
    engine::Node* node = world.FindPath(std::string(Rows) + path);
    const auto placed = node ? engine::WidgetLayout::Of(*node) : std::nullopt;
    if (!placed) ADD_FAILURE() << path << " is not laid out";
    return placed ? placed->ScreenBounds() : engine::Rect{};
}

// Edges that touch count as inside, with half a pixel to spare on each side: an outer left edge at
// 100 accepts an inner one at 99.5 and refuses 99.4.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float Slack = 0.5f;
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.x + inner.w <= outer.x + outer.w + Slack &&
           inner.y + inner.h <= outer.y + outer.h + Slack;
}

}  // namespace

// A window too narrow for the chosen size uses less of it; the row keeps the choice and names
// the size really used under its caption, clear of the caption and inside the row.
TEST_F(DisplaySettingsTest, ANarrowWindowShowsTheSizeItAllowsUnderTheChoice) {
    struct Case {
        int w, h;
        int chosen;
        const char* hint;
    };
    // The hint is expected only where the choice is above what the shape allows: 1620x1080 allows
    // 130, so a choice of 150 names it and 130 does not. 1440x1080 and 1024x768 are both 4:3 and
    // share the limit of 120.
    const Case cases[] = {{2520, 1080, 150, ""},
                          {1920, 1080, 150, ""},
                          {1728, 1080, 150, "此屏幕最多 135%"},
                          {1620, 1080, 150, "此屏幕最多 130%"},
                          {1620, 1080, 130, ""},
                          {1440, 1080, 150, "此屏幕最多 120%"},
                          {1440, 1080, 130, "此屏幕最多 120%"},
                          {1440, 1080, 120, ""},
                          {1440, 1080, 90, ""},
                          {1024, 768, 140, "此屏幕最多 120%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.chosen << "%");
        engine::Screen::SetSize(c.w, c.h);
        Settings().SetUiScale(c.chosen);
        // The popup is built after the size and the choice are set, so this covers what it shows
        // on opening.
        Open();
        EXPECT_EQ(ScaleText(), std::to_string(c.chosen) + "%") << "the choice is what the row reads";
        EXPECT_EQ(HintText(world), c.hint);
        EXPECT_EQ(DataCenter::GetInt("UiScale", 0), c.chosen) << "and what stays stored";
        if (*c.hint) {
            const engine::Rect row = RectOf(world, "uiScale");
            EXPECT_FALSE(HudLayout::Overlap(RectOf(world, "uiScale/caption"), RectOf(world, "uiScale/hint")));
            EXPECT_TRUE(Inside(RectOf(world, "uiScale/hint"), row));
            EXPECT_TRUE(Inside(RectOf(world, "uiScale/caption"), row));
            EXPECT_FALSE(HudLayout::Overlap(RectOf(world, "uiScale/hint"), RectOf(world, "uiScale/ClickUiScale_0")));
        }
        // The old popup has to be gone before the next Open, or its rows would match the same
        // paths.
        world.Destroy(*world.FindPath("Canvas/SettingView"));
        Frames(1);
    }
}

// The row follows the window and the buttons while it is up: no reopening needed.
TEST_F(DisplaySettingsTest, TheHintFollowsAResizeAndThePlusButtonWhileThePopupIsUp) {
    Settings().SetUiScale(150);
    Open();
    EXPECT_EQ(HintText(world), "");
    engine::Screen::SetSize(1440, 1080);
    // One frame is all the open row gets to notice the new window.
    Frames(1);
    EXPECT_EQ(HintText(world), "此屏幕最多 120%");
    EXPECT_EQ(ScaleText(), "150%");
    engine::Screen::SetSize(1728, 1080);
    Frames(1);
    EXPECT_EQ(HintText(world), "此屏幕最多 135%");
    engine::Screen::SetSize(1920, 1080);
    Frames(1);
    EXPECT_EQ(HintText(world), "") << "a wide window gets the whole choice back";

    engine::Screen::SetSize(1440, 1080);
    // 150 goes down to 140, 130 and 120, the limit of this window.
    for (int i = 0; i < 3; ++i) Click(std::string(Rows) + "uiScale/ClickUiScale_0");
    EXPECT_EQ(ScaleText(), "120%");
    EXPECT_EQ(HintText(world), "") << "120 % fits a 4:3 window";
    Click(std::string(Rows) + "uiScale/ClickUiScale_1");
    EXPECT_EQ(ScaleText(), "130%") << "+ still raises the choice above what the window allows";
    EXPECT_EQ(DataCenter::GetInt("UiScale", 0), 130);
    EXPECT_EQ(HintText(world), "此屏幕最多 120%");
    // The button goes by the 150 % end and not by what the window allows.
    EXPECT_TRUE(Interactable("uiScale/ClickUiScale_1"));
}
