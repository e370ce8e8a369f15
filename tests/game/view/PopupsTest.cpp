/*
 * Builds the notice, settings and share popups on the fixture's canvas and drives them through
 * their Instance pointers and pointer clicks, checking the view flags, the sounds played and the
 * stored switches. The tests build the views they need themselves; a popup starts hidden until
 * Show is called on its Instance. Frames run between a show or a close and the check of its end
 * state, because the panel is animated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/view/PopupFixture.h"
#include "platform/DataCenter.h"
#include "ui/Notice.h"
#include "ui/Popups.h"
#include "ui/SettingView.h"
#include "ui/ShareView.h"
#include "ui/ViewState.h"

namespace {

// Keeps just the clip names, in the order RecentPlays gives them, so a test can compare a whole
// sequence with one list.
std::vector<std::string> RecentClips() {
    std::vector<std::string> out;
    for (const auto& p : engine::Audio::RecentPlays()) out.push_back(p.clip);
    return out;
}

}  // namespace

TEST_F(PopupTest, PopupsOpenAndCloseByTheirButtons) {
    struct Case {
        const char* view;
        std::function<engine::Node&(engine::Node&)> build;
        // Called afresh at each check: the table is filled before any popup is built, so a pointer
        // stored here would be read too early.
        std::function<ViewBase*()> instance;
        std::function<void()> show;
        const char* close;
    };
    const Case cases[] = {
        {"Notice", BuildNotice, [] { return Notice::Instance; }, [] { Notice::Instance->Show(); }, "ClickClose"},
        {"SettingView", BuildSettingView, [] { return SettingView::Instance; }, [] { SettingView::Instance->Show(); },
         "Hide"},
        {"ShareView", BuildShareView, [] { return ShareView::Instance; }, [] { ShareView::Instance->Show(); }, "Hide"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        engine::Node& root = c.build(*canvas);
        const std::string name = c.view;
        EXPECT_EQ(root.Name(), name);
        ASSERT_NE(c.instance(), nullptr);
        EXPECT_EQ(&c.instance()->GetNode(), &root);
        EXPECT_FALSE(c.instance()->Shown());
        EXPECT_EQ(ViewsState()[name], false);

        // The play count runs on across the cases of the loop, so each case compares against its
        // own starting value.
        const int clicks = engine::Audio::PlayCount("UIClick");
        c.show();
        Frames(15);
        EXPECT_TRUE(Active("Canvas/" + name + "/content/anim"));
        EXPECT_EQ(ViewsState()[name], true);
        EXPECT_FLOAT_EQ(world.FindPath("Canvas/" + name + "/content/anim")->LocalScale().x, 1.0f);

        Click("Canvas/" + name + "/**/" + c.close);
        Frames(15);
        EXPECT_FALSE(c.instance()->Shown());
        EXPECT_EQ(ViewsState()[name], false);
        EXPECT_EQ(engine::Audio::PlayCount("UIClick") - clicks, 2) << "opening and the close button each click once";
    }
}

TEST_F(PopupTest, SettingViewShowHidesServiceAndSoundsShopOpenThenClick) {
    BuildSettingView(*canvas);
    // No frame runs between the show and the checks, so the hidden button and both sounds must be
    // in place when Show returns.
    SettingView::Instance->Show();
    EXPECT_FALSE(Active("Canvas/SettingView/**/btnKefu"));
    EXPECT_EQ(RecentClips(), (std::vector<std::string>{"ShopOpen", "UIClick"}));
}

TEST_F(PopupTest, SettingViewSwitchPersistsAndActsOnTheSound) {
    struct Case {
        const char* name;
        const char* key;
        const char* row;
        const char* handler;
        std::function<bool()> engineOn;
        std::function<bool()> viewOn;
    };
    const Case cases[] = {
        {"music", "MusicOn", "musicSwitchs", "ClickMusicSwitch", [] { return engine::Audio::MusicOn(); },
         [] { return SettingView::Instance->isMusicOn; }},
        {"sound", "SoundOn", "soundSwitchs", "ClickSoundSwitch", [] { return engine::Audio::SoundOn(); },
         [] { return SettingView::Instance->isSoundOn; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node& view = BuildSettingView(*canvas);
        // A switch has two nodes, _0 active while it is on and _1 while it is off, and pressing
        // the active one flips it. For music the first is musicSwitchs/ClickMusicSwitch_0.
        const std::string looks = std::string("Canvas/SettingView/**/") + c.row + "/" + c.handler;
        SettingView::Instance->Show();
        Frames(15);
        ASSERT_TRUE(Active(looks + "_0")) << "on at first";
        EXPECT_FALSE(Active(looks + "_1"));

        Click(looks + "_0");
        // The fallback is the opposite of the expected value, so a key that was never written
        // would read 1 and fail; the later read falls back to 0 for the same reason.
        EXPECT_EQ(DataCenter::GetInt(c.key, 1), 0);
        EXPECT_FALSE(c.engineOn());
        EXPECT_FALSE(c.viewOn());
        EXPECT_FALSE(Active(looks + "_0"));
        EXPECT_TRUE(Active(looks + "_1"));

        // After a restart the view starts switched off.
        world.Destroy(view);
        Frames(1);
        ReopenPreferences();
        BuildSettingView(*canvas);
        // Checked before Show: building the view must already have taken up the stored 0.
        EXPECT_FALSE(c.viewOn());
        SettingView::Instance->Show();
        Frames(15);
        EXPECT_TRUE(Active(looks + "_1"));

        Click(looks + "_1");
        EXPECT_EQ(DataCenter::GetInt(c.key, 0), 1);
        EXPECT_TRUE(c.engineOn());
        EXPECT_TRUE(Active(looks + "_0"));
        // The next case builds a SettingView at the same path, so this one has to go first or the
        // lookups could meet the old view.
        world.Destroy(*world.FindPath("Canvas/SettingView"));
        Frames(1);
    }
}
