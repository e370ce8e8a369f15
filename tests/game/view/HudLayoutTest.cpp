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
    // A camera that maps one world unit to 100 pixels, centred; the label sits where the moving
    // widget's second place is (its first is the blocker's).
    engine::Node& eye = world.CreateNode("eye");
    eye.SetPosition({0, 0, -10});
    eye.AddComponent<engine::Camera>().SetOrthographicSize(5.4f);
    engine::Node& mark = world.CreateNode("mark");
    mark.SetPosition({7.8f, 4.5f, 0});
    auto& label = mark.AddComponent<engine::WorldText>();
    label.SetPixelsPerUnit(100);
    label.SetText("10m");
    layout->yielding.push_back(mark.Ref());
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
