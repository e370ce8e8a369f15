// The HUD's flexible widgets: each takes the first of its places that is on screen and clear of
// the others, and is placed again whenever the window, the interface size or the set of shown
// widgets changes, and only then; a group moves together. A decorating world label hides while a
// widget covers it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/HudLayout.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/view/PopupFixture.h"
#include "ui/UiKit.h"

namespace {

using engine::Vec2;

constexpr Vec2 TopLeft{0, 1};
constexpr Vec2 TopRight{1, 1};

class HudLayoutTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        engine::Node& root = UiKit::Cover(*canvas, "hud");
        layout = &root.AddComponent<HudLayout>();
        panel = &UiKit::Cover(root, "panel");
        blocker = &Widget("blocker", TopLeft, {40, -40});
        moving = &Widget("moving", TopLeft, {40, -40});
        layout->flexible.push_back({moving->Ref(), {{TopLeft, {40, -40}}, {TopRight, {-40, -40}}}});
        Frames(1);
    }
    void TearDown() override {
        engine::Canvas::SetUiScale(1);
        PopupTest::TearDown();
    }
    engine::Node& Widget(const std::string& name, Vec2 anchor, Vec2 offset) {
        engine::Node& node = UiKit::Box(*panel, name, anchor, {200, 100}, offset);
        UiKit::Card(node);
        return node;
    }
    // A camera that maps one world unit to 100 pixels, centred, and a yielding label where the
    // moving widget's second place is, top right (its first is the blocker's).
    engine::WorldText& DecoratingLabel() {
        engine::Node& eye = world.CreateNode("eye");
        eye.SetPosition({0, 0, -10});
        eye.AddComponent<engine::Camera>().SetOrthographicSize(5.4f);
        engine::Node& mark = world.CreateNode("mark");
        mark.SetPosition({7.8f, 4.5f, 0});
        auto& label = mark.AddComponent<engine::WorldText>();
        label.SetPixelsPerUnit(100);
        label.SetText("10m");
        layout->yielding.push_back(mark.Ref());
        return label;
    }
    Vec2 AnchorOf(const engine::Node& node) const { return node.GetComponent<engine::RectTransform>()->AnchorMin(); }
    // Puts the widget somewhere it was never told to be, to see whether a frame moves it.
    void Misplace() {
        auto* rect = moving->GetComponent<engine::RectTransform>();
        rect->SetAnchor({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }

    HudLayout* layout = nullptr;
    engine::Node* panel = nullptr;
    engine::Node* blocker = nullptr;
    engine::Node* moving = nullptr;
};

}  // namespace

TEST_F(HudLayoutTest, AWidgetTakesItsFirstClearPlaceAndMovesAgainOnlyWhenSomethingChanged) {
    ASSERT_EQ(AnchorOf(*moving), TopRight) << "its first place is taken";
    struct Case {
        const char* change;
        std::function<void()> make;
        bool arranged;
        Vec2 anchor;
    };
    const Case cases[] = {
        {"nothing", [] {}, false, {0.5f, 0.5f}},
        {"the window", [] { engine::Screen::SetSize(1440, 1080); }, true, TopRight},
        {"the interface size", [] { engine::Canvas::SetUiScale(1.2f); }, true, TopRight},
        {"the blocker hides", [this] { blocker->SetActive(false); }, true, TopLeft},
        {"the blocker shows", [this] { blocker->SetActive(true); }, true, TopRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Misplace();
        c.make();
        Frames(2);
        EXPECT_EQ(AnchorOf(*moving), c.anchor) << (c.arranged ? "placed again" : "left alone");
    }
}

TEST_F(HudLayoutTest, AGroupTakesTheFirstRankAtWhichAllOfItsMembersAreClear) {
    // The partner's first place is clear, but the pair's first rank is not: both take the second.
    engine::Node& partner = Widget("partner", {0.5f, 1}, {0, -40});
    layout->flexible.back().group = 1;
    layout->flexible.push_back({partner.Ref(), {{{0.5f, 1}, {0, -40}}, {{0.5f, 1}, {0, -200}}}, 1});
    layout->Arrange();
    EXPECT_EQ(AnchorOf(*moving), TopRight);
    EXPECT_EQ(partner.GetComponent<engine::RectTransform>()->AnchoredPosition(), (Vec2{0, -200}));
    blocker->SetActive(false);
    Frames(2);
    EXPECT_EQ(AnchorOf(*moving), TopLeft);
    EXPECT_EQ(partner.GetComponent<engine::RectTransform>()->AnchoredPosition(), (Vec2{0, -40}));
}

TEST_F(HudLayoutTest, ADecoratingLabelHidesWhileAWidgetCoversItAndShowsWhenUncovered) {
    auto& label = DecoratingLabel();
    layout->Arrange();
    EXPECT_EQ(AnchorOf(*moving), TopRight) << "the widget does not give way for a decoration";
    EXPECT_FALSE(label.Component::Enabled()) << "covered, it hides";
    blocker->SetActive(false);
    Frames(2);
    EXPECT_EQ(AnchorOf(*moving), TopLeft);
    EXPECT_TRUE(label.Component::Enabled()) << "nothing covers it now";
    // Hidden again once the widget is back over it, within a look.
    blocker->SetActive(true);
    Frames(2);
    EXPECT_FALSE(label.Component::Enabled());
}

TEST_F(HudLayoutTest, ADecoratingLabelFollowsEveryChangeThatBringsAWidgetOverIt) {
    // Nothing draws here (as in the simulator): what the layout measured must still follow the
    // widgets. The label sits top right; with the blocker hidden the moving widget is top left.
    auto& label = DecoratingLabel();
    blocker->SetActive(false);
    // A widget bottom left, with a part that only draws and one that waits hidden, both over
    // the label's place (1600 right and 900 up of the widget's middle).
    engine::Node& badge = Widget("badge", {0, 0}, {40, 40});
    engine::Node& picture = UiKit::Box(badge, "picture", {0.5f, 0.5f}, {50, 50});
    UiKit::Card(picture).SetRaycastTarget(false);
    engine::Node& hidden = UiKit::Box(badge, "hidden", {0.5f, 0.5f}, {50, 50}, {1600, 900});
    UiKit::Card(hidden);
    hidden.SetActive(false);
    const engine::Vec3 far{1600, 900, 0};
    const engine::Vec3 home = badge.LocalPosition();
    auto* rect = badge.GetComponent<engine::RectTransform>();
    struct Case {
        const char* change;
        std::function<void()> cover, uncover;
    };
    const Case cases[] = {
        {"a part that only draws moves", [&] { picture.SetLocalPosition(far); }, [&] { picture.SetLocalPosition({}); }},
        {"the widget moves", [&] { badge.SetLocalPosition(home + far); }, [&] { badge.SetLocalPosition(home); }},
        {"the widget grows",
         [&] {
             rect->SetSizeDelta({4000, 2400});
         },
         [&] {
             rect->SetSizeDelta({200, 100});
         }},
        {"a part shows", [&] { hidden.SetActive(true); }, [&] { hidden.SetActive(false); }},
        {"a part that only draws moves as something else changes",
         [&] {
             picture.SetLocalPosition(far);
             UiKit::Box(*canvas, "elsewhere", {0.5f, 0.5f}, {10, 10});
         },
         [&] {
             picture.SetLocalPosition({});
             world.Destroy(*canvas->Find("elsewhere"));
         }},
    };
    Frames(2, HudLayout::LookEvery);
    ASSERT_EQ(AnchorOf(*moving), TopLeft);
    ASSERT_TRUE(label.Component::Enabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.cover();
        Frames(1, HudLayout::LookEvery);
        EXPECT_FALSE(label.Component::Enabled()) << "covered, it hides within a look";
        c.uncover();
        Frames(1, HudLayout::LookEvery);
        EXPECT_TRUE(label.Component::Enabled()) << "uncovered, it shows again";
    }
}

TEST_F(HudLayoutTest, ADecoratingLabelFollowsAWidgetADrawingPassFoundToTakeNoPointer) {
    // Measured first where nothing draws, then drawn: the widget turns out to hold nothing that
    // takes the pointer, so its moves stop counting as changes for hit tests.
    auto& label = DecoratingLabel();
    blocker->SetActive(false);
    engine::Node& decoration = Widget("decoration", {0, 0}, {40, 40});
    decoration.GetComponent<engine::Image>()->SetRaycastTarget(false);
    Frames(2, HudLayout::LookEvery);
    ASSERT_TRUE(label.Component::Enabled());
    engine::CanvasWalk::Current();
    Frames(1, HudLayout::LookEvery);
    decoration.SetLocalPosition(decoration.LocalPosition() + engine::Vec3{1600, 900, 0});
    Frames(1, HudLayout::LookEvery);
    EXPECT_FALSE(label.Component::Enabled()) << "covered, it hides within a look";
}

TEST_F(HudLayoutTest, ALabelsFootprintFollowsEveryChangeToHowItIsMeasured) {
    auto& label = DecoratingLabel();
    label.SetText("depth");
    const engine::Rect plain = HudLayout::WorldFootprint(label.GetNode());
    ASSERT_GT(plain.w, 0);
    // Same text and font size each time: only the style or the scale differs.
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"capitals",
         [&] {
             engine::TextStyle style = label.Style();
             style.upperCase = true;
             label.SetStyle(style);
         }},
        {"a wider outline",
         [&] {
             engine::TextStyle style = label.Style();
             style.outline = 12;
             label.SetStyle(style);
         }},
        {"fewer pixels a unit", [&] { label.SetPixelsPerUnit(50); }},
    };
    engine::Rect before = plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        const engine::Rect now = HudLayout::WorldFootprint(label.GetNode());
        EXPECT_NE(now.w, before.w) << "measured again";
        before = now;
    }
}
