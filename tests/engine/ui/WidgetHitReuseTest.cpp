// The hit test reuses its pass over the widgets while nothing changed: every change made in the
// middle of a frame must show in the very next hit, exactly as a fresh pass finds it.
#include <functional>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayout.h"

using namespace engine;

namespace {

// Hides itself when pressed, so a second press in the same frame lands on what lies below.
struct HideOnDown : Component, IPointerDownHandler {
    // The node goes inactive inside the dispatch of the press itself, so a later press in the same
    // frame already has to look past it.
    void OnPointerDown(const PointerEventData&) override { GetNode().SetActive(false); }
};

struct CountDowns : Component, IPointerDownHandler {
    int downs = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
};

// No frame boundary falls between the two hits a test compares, so the second answer has to come
// from the change being noticed and not from a new frame starting over. The tests change the pair
// made by Build or add widgets of their own beside it.
class WidgetHitReuseTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Build();
    }
    // Two widgets, the smaller on top, on the canvas.
    void Build() {
        below = &Widget(*canvas, "below", {0.5f, 0.5f}, {400, 400});
        top = &Widget(*canvas, "top", {0.5f, 0.5f}, {200, 200});
    }
    // A fresh canvas with a fresh pair, the old ones gone.
    void Rebuild() {
        // The extra canvases are roots of their own and do not go with `canvas`, hence the list.
        // The frame run after the destruction lets the old nodes go before new ones are made, so
        // nothing from the last case can lie over the point.
        World::Get().Destroy(*canvas);
        for (Node* extra : extraRoots) World::Get().Destroy(*extra);
        extraRoots.clear();
        Frames(1);
        canvas = &world.CreateNode("Canvas");
        canvas->AddComponent<Canvas>();
        Build();
    }
    // A canvas drawn over the first, with a cover on the point; below `holder` if given.
    Node& CoverCanvas(Node* holder = nullptr) {
        Node& over = holder ? holder->CreateChild("Over") : world.CreateNode("Over");
        // A canvas made below `holder` goes when the holder is destroyed, so just a root is listed
        // here; a case that makes a holder lists the holder itself.
        if (!holder) extraRoots.push_back(&over);
        over.AddComponent<Canvas>().SetSortOrder(5);
        // Centred and 150 wide, the cover spans 885 to 1035 and so takes in `onBoth` at 1020.
        Widget(over, "cover", {0.5f, 0.5f}, {150, 50});
        return over;
    }
    Node* below = nullptr;
    Node* top = nullptr;
    std::vector<Node*> extraRoots;
    const Vec2 centre{960, 540};
    // The offset matters: a widget shrunk to 10 units still covers the centre, spanning 955 to
    // 965, but no longer reaches 1020.
    const Vec2 onBoth{1020, 540};  // inside the top widget, off its centre
};

struct ChangeCase {
    const char* what;
    std::function<void()> change;
    const char* expected;  // name of the widget hit at the centre afterwards, or "" for none
};

}  // namespace

TEST_F(WidgetHitReuseTest, AChangeMadeBetweenTwoHitsShowsInTheSecond) {
    // The table is made once, before the first Rebuild. The lambdas capture `this` and not the
    // nodes, so each reads `top` and `canvas` as the latest Rebuild left them.
    const ChangeCase cases[] = {
        {"hidden", [this] { top->SetActive(false); }, "below"},
        {"picture disabled", [this] { top->GetComponent<Image>()->SetEnabled(false); }, "below"},
        {"picture destroyed", [this] { World::Get().Destroy(*top->GetComponent<Image>()); }, "below"},
        {"node destroyed", [this] { World::Get().Destroy(*top); }, "below"},
        {"moved away",
         [this] {
             // The left edge goes from 860 to 1360, past the point, while "below" still spans 760
             // to 1160.
             top->SetLocalPosition({500, 0, 0});
         },
         "below"},
        {"shrunk",
         [this] {
             top->GetComponent<RectTransform>()->SetSizeDelta({10, 10});
         },
         "below"},
        {"anchored elsewhere",
         [this] {
             top->GetComponent<RectTransform>()->SetAnchor({0, 0});
         },
         "below"},
        {"pivot moved to its right edge",
         [this] {
             // The pivot stays on the anchor at 960, so the widget now spans 760 to 960 and ends
             // short of the point.
             top->GetComponent<RectTransform>()->SetPivot({1, 0.5f});
         },
         "below"},
        {"sent to the back", [this] { top->SetSiblingIndex(0); }, "below"},
        {"group lets the pointer through", [this] { top->AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         "below"},
        {"moved under a hidden node",
         [this] {
             Node& hidden = canvas->CreateChild("hidden");
             hidden.SetActive(false);
             // `top` itself stays active here; it is the hidden parent that takes it out of the
             // hit.
             top->SetParent(&hidden);
         },
         "below"},
        {"a cover made on top",
         [this] {
             Widget(*canvas, "cover", {0.5f, 0.5f}, {150, 50});
         },
         "cover"},
        {"a cover on a new canvas", [this] { CoverCanvas(); }, "cover"},
        {"a hidden cover moved onto it, then shown",
         [this] {
             Node& cover = Widget(*canvas, "cover", {0.5f, 0.5f}, {150, 50}, {-800, 0});
             cover.SetActive(false);
             // This hit is taken with the cover hidden and 800 units to the left. The move below
             // happens while it is still hidden, so showing it has to bring in the new place as
             // well.
             ASSERT_EQ(EventSystem::WidgetAt(onBoth), top);
             cover.SetLocalPosition({60, 0, 0});
             cover.SetActive(true);
         },
         "cover"},
        {"a cover in a hidden panel grown over it, then the panel shown",
         [this] {
             Node& panel = Widget(*canvas, "panel", {0.5f, 0.5f}, {10, 10}, {-800, 0});
             panel.GetComponent<Image>()->SetRaycastTarget(false);
             Node& cover = Widget(panel, "cover", {0.5f, 0.5f}, {40, 20});
             ASSERT_EQ(EventSystem::WidgetAt(onBoth), top);
             panel.SetActive(false);
             ASSERT_EQ(EventSystem::WidgetAt(onBoth), top);
             panel.SetLocalPosition({0, 0, 0});
             // At 40 wide the cover reaches 20 units from the centre, to 980; four times that is
             // 80 units, to 1040, which passes the point at 1020. Both the move and the scaling
             // happen while the panel is hidden.
             cover.SetLocalScale({4, 4, 1});
             panel.SetActive(true);
         },
         "cover"},
        {"a picture that takes no pointer made to take it over it",
         [this] {
             Node& cover = Widget(*canvas, "cover", {0.5f, 0.5f}, {150, 50}, {-800, 0});
             cover.GetComponent<Image>()->SetRaycastTarget(false);
             ASSERT_EQ(EventSystem::WidgetAt(onBoth), top);
             cover.SetLocalPosition({60, 0, 0});
             ASSERT_EQ(EventSystem::WidgetAt(onBoth), top) << "drawn over it, it lets the pointer through";
             cover.GetComponent<Image>()->SetRaycastTarget(true);
         },
         "cover"},
        {"a panel that takes no pointer moved over it, carrying a cover",
         [this] {
             Node& panel = Widget(*canvas, "panel", {0.5f, 0.5f}, {10, 10}, {-800, 0});
             panel.GetComponent<Image>()->SetRaycastTarget(false);
             Widget(panel, "cover", {0.5f, 0.5f}, {150, 50});
             ASSERT_EQ(EventSystem::WidgetAt(onBoth), top);
             // The panel is 10 wide and takes no pointer, so its own place decides nothing. What
             // must be noticed is that the child came along and now spans 885 to 1035.
             panel.SetLocalPosition({0, 0, 0});
         },
         "cover"},
        {"a disabled canvas enabled",
         [this] {
             auto* over = CoverCanvas().GetComponent<Canvas>();
             over->SetEnabled(false);
             ASSERT_EQ(EventSystem::WidgetAt(onBoth), top);
             over->SetEnabled(true);
         },
         "cover"},
        {"a canvas below a hidden node shown",
         [this] {
             Node& holder = world.CreateNode("Holder");
             extraRoots.push_back(&holder);
             // Hidden before the canvas is made, so that canvas is inactive in the hierarchy from
             // its first moment and joins when the holder is shown.
             holder.SetActive(false);
             CoverCanvas(&holder);
             ASSERT_EQ(EventSystem::WidgetAt(onBoth), top);
             holder.SetActive(true);
         },
         "cover"},
        {"the canvas hidden", [this] { canvas->SetActive(false); }, ""},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild();
        ASSERT_EQ(EventSystem::WidgetAt(onBoth), top);  // the pass is kept from here
        // A failed ASSERT inside a change leaves that lambda alone; the loop still runs the checks
        // below and the remaining cases.
        c.change();
        Node* hit = EventSystem::WidgetAt(onBoth);
        EXPECT_EQ(hit ? hit->Name() : "", c.expected);
        EXPECT_EQ(hit, CanvasWalk::Raycast(CanvasWalk::Collect(), onBoth)) << "a fresh pass finds the same";
    }
}

TEST_F(WidgetHitReuseTest, ASliderMovedBetweenTwoHitsMovesItsHandleForTheSecond) {
    Node& track = Widget(*canvas, "track", {0.5f, 0.2f}, {1000, 40});
    Node& handle = Widget(track, "handle", {0, 0.5f}, {40, 40});
    // Widget sets the pivot to the anchor, here the left edge. Centred instead, a handle standing
    // at the track's right end covers 480 to 520 units from the track's centre, which holds the
    // point tested at 490.
    handle.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    auto& slider = track.AddComponent<Slider>();
    slider.SetHandleRect(&handle);
    const Vec2 right = Center(track) + Vec2{490, 0};
    ASSERT_EQ(EventSystem::WidgetAt(right), &track);
    slider.SetValue(1);
    EXPECT_EQ(EventSystem::WidgetAt(right), &handle);
}

TEST_F(WidgetHitReuseTest, ARowAddedToAListIsPlacedBeforeTheNextHit) {
    // Hung from the top edge, so rows stack downwards from window row 0.
    Node& list = Widget(*canvas, "list", {0.5f, 1}, {300, 0});
    // The list grows with its rows, so it is kept from taking the pointer itself; the rows alone
    // can answer.
    list.GetComponent<Image>()->SetRaycastTarget(false);
    list.AddComponent<VerticalLayout>().SetSpacing(0);
    Widget(list, "row0", {0.5f, 1}, {300, 100});
    // Row 0 fills window rows 0 to 100 and a second one would fill 100 to 200, so 150 is empty
    // until row1 exists. The centred pair is out of the way: "below" starts at 340.
    const Vec2 second{960, 150};
    ASSERT_EQ(EventSystem::WidgetAt(second), nullptr);
    Widget(list, "row1", {0.5f, 1}, {300, 100});
    Node* hit = EventSystem::WidgetAt(second);
    EXPECT_EQ(hit ? hit->Name() : "", "row1");
}

// Two presses queued for one frame: the first hides the widget it hit, the second goes below.
TEST_F(WidgetHitReuseTest, APressInTheSameFrameAsAHidingPressGoesToTheWidgetBelow) {
    top->AddComponent<HideOnDown>();
    auto& counter = below->AddComponent<CountDowns>();
    // Two pointer ids make these two separate presses, and both are handled in the single frame
    // run below.
    Input::QueuePointer(PointerAction::Down, 1, centre);
    Input::QueuePointer(PointerAction::Down, 2, centre);
    Frames(1);
    EXPECT_FALSE(top->ActiveSelf());
    EXPECT_EQ(counter.downs, 1);
}
