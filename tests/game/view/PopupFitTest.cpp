// A popup's panel rests at its drawn size while the canvas has room and shrinks to the screen
// where it has not, also when the window changes while the popup is up; its close button stays
// on screen and pressable.
#include <gtest/gtest.h>

#include "economy/HudLayout.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/view/PopupFixture.h"
#include "ui/PopupFit.h"
#include "ui/Popups.h"
#include "ui/SettingView.h"
#include "ui/UiKit.h"

namespace {

class PopupFitTest : public PopupTest {
protected:
    void TearDown() override {
        engine::Canvas::SetUiScale(1);
        PopupTest::TearDown();
    }
    engine::Node& Panel() const { return *world.FindPath("Canvas/SettingView/content/anim"); }
    bool InsideTheScreen(engine::Node& node) const {
        const engine::Rect box = HudLayout::Footprint(node);
        return box.w > 0 && box.x >= 0 && box.y >= 0 && box.x + box.w <= engine::Screen::Width() &&
               box.y + box.h <= engine::Screen::Height();
    }
};

}  // namespace

TEST_F(PopupFitTest, ThePanelShrinksToTheScreenOnlyWhereItHasNoRoom) {
    struct Case {
        int w, h;
        float uiScale;
        bool shrinks;
    };
    BuildSettingView(*canvas);
    SettingView::Instance->Show();
    Frames(15);
    ASSERT_FLOAT_EQ(Panel().LocalScale().x, 1.0f);
    // The settings are 900 units high: a canvas of 1080 holds them; one of 720 does not.
    for (const Case& c : {Case{1920, 1080, 1.0f, false}, Case{2520, 1080, 1.5f, true}, Case{1024, 768, 0.9f, false},
                          Case{1024, 768, 1.5f, true}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.uiScale);
        engine::Screen::SetSize(c.w, c.h);
        engine::Canvas::SetUiScale(c.uiScale);
        Frames(2);
        EXPECT_EQ(Panel().LocalScale().x < 0.999f, c.shrinks) << Panel().LocalScale().x;
        EXPECT_TRUE(InsideTheScreen(Panel()));
    }
    Click("Canvas/SettingView/**/Hide");
    Frames(15);
    EXPECT_FALSE(SettingView::Instance->Shown()) << "the close button is where a finger finds it";

    SettingView::Instance->Show();
    Frames(15);
    EXPECT_LT(Panel().LocalScale().x, 0.999f) << "opened again on the small canvas, it grows only to fit";
    EXPECT_TRUE(InsideTheScreen(Panel()));
}

// A panel that may reflow first gives up size down to its smallest, drawn at full scale, and
// only shrinks below that; its edge-anchored children follow its size.
TEST_F(PopupFitTest, AReflowingPanelGivesUpSizeBeforeItShrinks) {
    auto parts = UiKit::Popup(*canvas, "Probe", {1000, 900}, "");
    engine::Node& list = UiKit::Box(parts.anim, "list", {0.5f, 0.5f}, {920, 700});
    UiKit::Inset(list, 40, 40, 40, 160);
    UiKit::Card(list);
    auto* fit = parts.anim.GetComponent<PopupFit>();
    fit->smallest = {1000, 700};
    engine::Vec2 told{};
    fit->reflowed = [&told](engine::Vec2 size) { told = size; };
    parts.content.SetActive(true);
    struct Case {
        float uiScale;
        float height;  // the panel's, canvas units
        bool shrinks;
    };
    // Room is the canvas less 40 units each side: 1000 at 1.0, 820 at 1.2 (the panel gives up 80
    // units), 640 at 1.5 (at its smallest, 700, it shrinks).
    for (const Case& c : {Case{1.0f, 900, false}, Case{1.2f, 820, false}, Case{1.5f, 700, true}}) {
        SCOPED_TRACE(c.uiScale);
        engine::Canvas::SetUiScale(c.uiScale);
        Frames(2);
        EXPECT_FLOAT_EQ(parts.anim.GetComponent<engine::RectTransform>()->SizeDelta().y, c.height);
        EXPECT_EQ(parts.anim.LocalScale().x < 0.999f, c.shrinks) << parts.anim.LocalScale().x;
        EXPECT_TRUE(InsideTheScreen(parts.anim));
        EXPECT_FLOAT_EQ(engine::WidgetLayout::Of(list)->Size().y, c.height - 200) << "the list follows";
        if (c.height < 900) {
            EXPECT_FLOAT_EQ(told.y, c.height) << "the builder hears of it";
        }
    }
}
