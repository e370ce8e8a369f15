/*
 * Drives a scroll list by drag, wheel and flick and reads the result from the content's top edge
 * on screen. Screen y grows downwards, so going further down the list makes that edge's y smaller.
 * The content may travel only by the height that does not fit the viewport, and the normalized
 * position runs from 1 at the top to 0 at the end.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayout.h"

using namespace engine;

namespace {

// A 300-unit-tall viewport centred on the canvas over a list of `rows` 100-unit rows, 8 apart.
class ScrollTest : public UiTest {
protected:
    // Must be called first in each test, as it sets scroll and content.
    void Build(int rows) {
        Node& view = Widget(*canvas, "scroll", {0.5f, 0.5f}, {400, 300});
        view.AddComponent<RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        // Without inertia a drag ends where the finger lifts, which allows exact positions; the
        // flick test turns it back on.
        scroll->SetInertia(false);
        content = &view.CreateChild("content");
        auto& rt = content->AddComponent<RectTransform>();
        // Anchored and pivoted at the viewport's top edge and as wide as the viewport. The height
        // starts at 0 and follows from the rows through the layout.
        rt.SetAnchors({0, 1}, {1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, 0});
        content->AddComponent<VerticalLayout>().SetSpacing(8);
        scroll->SetContent(content);
        for (int i = 0; i < rows; ++i) Widget(*content, "row" + std::to_string(i), {0.5f, 0.5f}, {400, 100});
        scroll->ScrollToTop();
    }
    float ContentTop() { return WidgetLayout::Of(*content)->ScreenBounds().y; }
    // Sends a press, two moves and a release, one frame each; a negative dy swipes upwards.
    void Drag(float dy) {
        Down(top);
        Move(top + Vec2{0, dy / 2});
        Move(top + Vec2{0, dy});
        Up(top + Vec2{0, dy});
    }

    ScrollRect* scroll = nullptr;
    Node* content = nullptr;
    const Vec2 top{960, 400};  // just inside the viewport's top edge (390)
};

}  // namespace

TEST_F(ScrollTest, DragMovesTheListAndStopsAtBothEnds) {
    Build(10);  // 10 * 100 + 9 * 8 = 1072 tall: 772 to scroll
    EXPECT_FLOAT_EQ(ContentTop(), 390);
    Drag(100);
    EXPECT_FLOAT_EQ(ContentTop(), 390) << "the top cannot come down past the viewport's top";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    Drag(-200);  // an upward swipe: the content goes up with the finger
    Drag(200);
    Drag(-300);
    EXPECT_FLOAT_EQ(ContentTop(), 390 - 300);
    // 300 already scrolled plus 4 * 250 would be 1300, well beyond the 772 available.
    for (int i = 0; i < 4; ++i) Drag(-250);
    EXPECT_FLOAT_EQ(ContentTop(), 390 - 772) << "clamped at the end";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    scroll->ScrollToTop();
    EXPECT_FLOAT_EQ(ContentTop(), 390);
}

TEST_F(ScrollTest, WheelScrollsByItsSensitivity) {
    Build(10);
    scroll->SetScrollSensitivity(50);
    // Puts the pointer over the viewport before the wheel turns.
    Move(top);
    Input::QueueWheel(-2);  // towards the user: further down the list
    Frames(1);
    EXPECT_FLOAT_EQ(ContentTop(), 390 - 100);
    // 5 * 50 = 250 back up, though only 100 was scrolled, so it stops at the top.
    Input::QueueWheel(5);
    Frames(1);
    EXPECT_FLOAT_EQ(ContentTop(), 390);
}

TEST_F(ScrollTest, ShortListStaysAtTheTop) {
    // Two rows are 2 * 100 + 8 = 208 tall and fit into 300, so neither a drag nor a set position
    // can move them.
    Build(2);
    Drag(-150);
    EXPECT_FLOAT_EQ(ContentTop(), 390);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentTop(), 390);
}

TEST_F(ScrollTest, RowsScrolledOutOfTheViewportCannotBePressed) {
    Build(10);
    int clicks = 0;
    content->GetChild(0)->AddComponent<Button>().onClick.Add([&clicks] { ++clicks; });
    // Half of 772 is 386, which puts the content's top at 4 and the centre of row 0 at 54. That is
    // still on screen, so only the viewport's bounds can refuse the click.
    scroll->SetVerticalNormalizedPosition(0.5f);
    const Vec2 row0 = Center(*content->GetChild(0));
    ASSERT_LT(row0.y, 390) << "row 0 is above the viewport now";
    Click(row0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, AFlickGlidesOnAndSlowsDown) {
    Build(10);
    scroll->SetInertia(true);
    Down(top + Vec2{0, 200});
    // 20 units up per frame, which gives the release a speed to carry on with.
    for (int i = 1; i <= 4; ++i) Move(top + Vec2{0, 200 - 20.0f * i});
    Up(top + Vec2{0, 120});
    const float released = ContentTop();
    Frames(1);
    const float firstStep = released - ContentTop();
    EXPECT_GT(firstStep, 0) << "keeps going up after the finger lifts";
    Frames(30);
    const float later = ContentTop();
    Frames(1);
    EXPECT_LT(later - ContentTop(), firstStep);
}
