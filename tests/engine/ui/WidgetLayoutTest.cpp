/*
 * Places small widget trees on a 1920x1080 canvas and checks where they land in window pixels and
 * which of them a point hits. Anchors, pivots, sizes, scales and layout components go in;
 * WidgetLayout::Of turns a node's chain of parents into a placement, whose ScreenBounds give
 * pixels, and EventSystem::WidgetAt answers from the same tree. Placements are asked for straight
 * after a change, with no frame run in between, so layouts and remembered placements have to be up
 * to date on demand. At the 1920x1080 window one canvas unit is one pixel, which lets the expected
 * numbers be read as either.
 */
#include <cstring>
#include <functional>
#include <utility>

#include "UiFixture.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/VerticalLayout.h"

using namespace engine;

namespace {

// Window y grows downwards, so a 200x100 widget 20 units in from the top right has its centre 120
// left of the right edge and 70 below the top.
struct WindowCase {
    int width, height;
    // Expected window-pixel centre of a 200x100 widget anchored top-right, 20 units in.
    Vec2 topRightCentre;
};

void ExpectNear(Vec2 a, Vec2 b, const char* what) {
    // Scaled positions such as 70 * 2 / 3 are not exact in floats, so a hundredth of a pixel is
    // allowed.
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

}  // namespace

// The 1920x1080 layout scales with the window height; anchors keep widgets on their edge.
TEST_F(UiTest, WidgetHitTestFollowsAnchorsAndWindowScale) {
    Node& corner = Widget(*canvas, "corner", {1, 1}, {200, 100}, {-20, -20});
    Node& panel = Widget(*canvas, "panel", {0.5f, 0.5f}, {400, 400});
    Node& inner = Widget(panel, "inner", {0, 0}, {100, 100}, {10, 10});
    // At 1280x720 the scale is 2/3, so the centre is 1280 - 120 * 2/3 = 1200. At 2400x1080 the
    // scale stays 1 and the extra width just moves the right edge: 2400 - 120 = 2280.
    for (const WindowCase& c : {WindowCase{1920, 1080, {1800, 70}}, WindowCase{1280, 720, {1200, 70 * 2.0f / 3}},
                                WindowCase{2400, 1080, {2280, 70}}}) {
        Screen::SetSize(c.width, c.height);
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        const float s = c.height / 1080.0f;
        ExpectNear(Center(corner), c.topRightCentre, size.c_str());
        // The panel is centred; its child sits 10 units in from the panel's bottom-left corner.
        ExpectNear(Center(panel), {c.width / 2.0f, c.height / 2.0f}, size.c_str());
        // From the panel's centre go 200 left to its edge, then 10 in and 50 to the child's
        // middle: 140 units left and, as window y grows downwards, 140 down. At 1920x1080 that is
        // (820, 680).
        const Vec2 innerCentre{c.width / 2.0f + (-200 + 10 + 50) * s, c.height / 2.0f + (200 - 10 - 50) * s};
        ExpectNear(Center(inner), innerCentre, size.c_str());
        EXPECT_EQ(EventSystem::WidgetAt(innerCentre), &inner) << size;
        // The child is 50 units from centre to edge, so 60 to the right has left it but is still
        // on the panel.
        EXPECT_EQ(EventSystem::WidgetAt(innerCentre + Vec2{60 * s, 0}), &panel) << size;
        // One unit below the corner widget's lower edge, which lies 50 units from its centre.
        EXPECT_EQ(EventSystem::WidgetAt(c.topRightCentre + Vec2{0, 51 * s}), nullptr) << size;
    }
}

TEST_F(UiTest, ScaledAndCollapsedWidgetsAreHitOnlyWhereTheyShow) {
    Node& w = Widget(*canvas, "w", {0.5f, 0.5f}, {200, 200});
    const Vec2 centre{960, 540};
    w.SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(EventSystem::WidgetAt(centre + Vec2{40, 0}), &w);
    EXPECT_EQ(EventSystem::WidgetAt(centre + Vec2{60, 0}), nullptr) << "half size: 50 units each side";
    // The centre is the very point the widget collapses onto, so nothing but the lack of size can
    // make this hit miss.
    w.SetLocalScale({0, 0, 1});
    EXPECT_EQ(EventSystem::WidgetAt(centre), nullptr) << "a button scaled to nothing is hidden";
    w.SetLocalScale({1, 1, 1});
    w.SetLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(EventSystem::WidgetAt(centre + Vec2{130, 0}), &w) << "the rotated corner reaches 141 units";
    // Turned by 45 degrees, the square covers the points where |x| + |y| is at most about 141.
    // Here the sum is 190, although the point lies inside the unrotated square.
    EXPECT_EQ(EventSystem::WidgetAt(centre + Vec2{95, 95}), nullptr);
}

TEST_F(UiTest, LaterSiblingsAndHigherCanvasesAreHitFirst) {
    Node& below = Widget(*canvas, "below", {0.5f, 0.5f}, {300, 300});
    Node& above = Widget(*canvas, "above", {0.5f, 0.5f}, {100, 100});
    EXPECT_EQ(EventSystem::WidgetAt({960, 540}), &above);
    Node& popupRoot = world.CreateNode("Popups");
    popupRoot.AddComponent<Canvas>().SetSortOrder(10);
    Node& veil = Widget(popupRoot, "veil", {0.5f, 0.5f}, {0, 0});
    // The veil is made with no size; stretching ties it to the whole canvas, so it covers the
    // point.
    veil.GetComponent<RectTransform>()->Stretch();
    EXPECT_EQ(EventSystem::WidgetAt({960, 540}), &veil);
    veil.GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::WidgetAt({960, 540}), &above);
    above.SetActive(false);
    EXPECT_EQ(EventSystem::WidgetAt({960, 540}), &below);
}

TEST_F(UiTest, VerticalListStacksChildrenFromTheTopAndFitsItsHeight) {
    Node& list = canvas->CreateChild("list");
    auto& rt = list.AddComponent<RectTransform>();
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    // With the anchors spread across the full width, the size delta is added to that width: 1920 -
    // 1520 = 400. The centred pivot then puts the left edge at 760.
    rt.SetSizeDelta({-1520, 0});  // 400 wide, at the top of the canvas
    auto& layout = list.AddComponent<VerticalLayout>();
    layout.SetPadding({10, 10, 20, 20});
    layout.SetSpacing(8);
    std::vector<Node*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(&Widget(list, "row" + std::to_string(i), {0.5f, 0.5f}, {50, 100}));
    // Besides its height, an inactive row gives up its gap: the list counts one spacing of 8, not
    // two, and comes to 248 high.
    rows[1]->SetActive(false);
    const auto placed = WidgetLayout::Of(list);
    ASSERT_TRUE(placed);
    EXPECT_FLOAT_EQ(placed->rect.h, 20 + 100 + 8 + 100 + 20) << "an inactive row takes no room";
    // Rows are 380 wide (stretched inside the padding) and start 20 below the top.
    auto bounds = WidgetLayout::Of(*rows[0])->ScreenBounds();
    EXPECT_FLOAT_EQ(bounds.x, 760 + 10);
    EXPECT_FLOAT_EQ(bounds.w, 380);
    EXPECT_FLOAT_EQ(bounds.y, 20);
    EXPECT_FLOAT_EQ(WidgetLayout::Of(*rows[2])->ScreenBounds().y, 20 + 100 + 8);

    world.Destroy(*rows[0]);  // a destroyed row leaves the list at once, before it is freed
    EXPECT_FLOAT_EQ(WidgetLayout::Of(list)->rect.h, 20 + 100 + 20);
    EXPECT_FLOAT_EQ(WidgetLayout::Of(*rows[2])->ScreenBounds().y, 20);
    // Lets the destroyed row be freed while the test is still running.
    Frames(1);
}

TEST_F(UiTest, GridFillsRowsLeftToRight) {
    Node& grid = canvas->CreateChild("grid");
    grid.AddComponent<RectTransform>().Place({0, 1}, {700, 0});
    auto& layout = grid.AddComponent<GridLayout>();
    layout.SetCellSize({200, 100});
    layout.SetSpacing({10, 20});
    std::vector<Node*> cells;
    // The 1x1 size is a throwaway: the layout is expected to place cells by its own cell size.
    for (int i = 0; i < 5; ++i) cells.push_back(&Widget(grid, "c" + std::to_string(i), {0.5f, 0.5f}, {1, 1}));
    // 700 wide fits three 200-unit columns with 10-unit gaps.
    struct Case {
        int index;
        Vec2 topLeft;
    };
    // Three columns take 3 * 200 + 2 * 10 = 620 of the 700 units; a fourth would need 830. Cell 2
    // therefore starts at 2 * 210 = 420, and cell 3 opens the second row at 100 + 20 = 120.
    for (const Case& c : {Case{0, {0, 0}}, Case{2, {420, 0}}, Case{3, {0, 120}}, Case{4, {210, 120}}}) {
        const Rect b = WidgetLayout::Of(*cells[c.index])->ScreenBounds();
        EXPECT_FLOAT_EQ(b.x, c.topLeft.x) << c.index;
        EXPECT_FLOAT_EQ(b.y, c.topLeft.y) << c.index;
    }
    EXPECT_FLOAT_EQ(WidgetLayout::Of(grid)->rect.h, 220);
}

// Placements are remembered from pass to pass: a change anywhere in the chain must still show,
// and the widget must stand exactly where a fresh one in the same pose stands.
TEST_F(UiTest, AWidgetPlacedAgainAfterAChangeInItsChainStandsWhereAFreshOneWould) {
    // A change is applied to two separate pairs that must end in the same pose, so it has to set
    // absolute values and depend on nothing but the nodes it is given.
    struct Change {
        const char* what;
        std::function<void(Node& parent, Node& child)> apply;
    };
    const Change changes[] = {
        {"parent moved",
         [](Node& p, Node&) {
             p.GetComponent<RectTransform>()->SetAnchoredPosition({30, -12});
         }},
        {"parent rolled",
         [](Node& p, Node&) {
             p.SetLocalEulerAngles({0, 0, 15});
         }},
        {"parent scaled",
         [](Node& p, Node&) {
             p.SetLocalScale({0.5f, 2, 1});
         }},
        {"child moved",
         [](Node&, Node& c) {
             c.GetComponent<RectTransform>()->SetAnchoredPosition({-7, 9});
         }},
        {"child rolled",
         [](Node&, Node& c) {
             c.SetLocalEulerAngles({0, 0, -40});
         }},
        {"child mirrored",
         [](Node&, Node& c) {
             c.SetLocalScale({-1, 1, 1});
         }},
        {"child pivoted",
         [](Node&, Node& c) {
             c.GetComponent<RectTransform>()->SetPivot({0, 1});
         }},
    };
    auto build = [&](const std::string& name) {
        Node& parent = Widget(*canvas, name, {0.5f, 0.5f}, {400, 300}, {10, 20});
        return std::pair{&parent, &Widget(parent, "child", {0.25f, 0.75f}, {80, 60}, {5, -5})};
    };
    auto same = [](const WidgetPlacement& a, const WidgetPlacement& b) {
        // The matrix is compared byte for byte, without a tolerance: even a rounding difference
        // between the remembered and the fresh way of computing it counts as a failure.
        return std::memcmp(a.toCanvas.m, b.toCanvas.m, sizeof a.toCanvas.m) == 0 && a.rect == b.rect;
    };
    for (const Change& c : changes) {
        auto [parent, child] = build(std::string("used, ") + c.what);
        // Asking for the placement here is what gives the first pair something to remember;
        // without it both pairs would be fresh and the comparison would prove nothing.
        const WidgetPlacement before = *WidgetLayout::Of(*child);
        Frames(1);
        c.apply(*parent, *child);
        // This pair is changed before its placement is first asked for in this test, so its answer
        // cannot rest on an earlier pose.
        auto [freshParent, freshChild] = build(std::string("fresh, ") + c.what);
        c.apply(*freshParent, *freshChild);
        const WidgetPlacement again = *WidgetLayout::Of(*child);
        // Guards the next check: a change without effect would leave both pairs equal and pass
        // unnoticed.
        EXPECT_FALSE(same(again, before)) << c.what;
        EXPECT_TRUE(same(again, *WidgetLayout::Of(*freshChild))) << c.what;
    }
}
