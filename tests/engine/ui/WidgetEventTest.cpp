/*
 * Checks which widget gets a pointer event, in what order, and when a press counts as a click. One
 * centred button carries both a journal of raw pointer events and a click counter, so a test can
 * tell a press that arrived from one that was accepted. Further tests put things around the button
 * that may take the event away: a scroll list, the world behind the UI, and groups that refuse or
 * pass input. The last test follows two fingers by their pointer ids.
 */
#include "UiFixture.h"
#include "engine/input/WorldPointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

// Counts the presses that reach the world behind the widgets.
struct WorldPresses : Component {
    int downs = 0;
    void OnMouseDown() override { ++downs; }
};

class WidgetEventTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        button = &Widget(*canvas, "btn", {0.5f, 0.5f}, {200, 100});
        button->AddComponent<PointerJournal>(journal);
        clicks = 0;
        button->AddComponent<Button>().onClick.Add([this] { ++clicks; });
    }
    Node* button = nullptr;
    Journal journal;
    int clicks = 0;
    // The button's centre; off lies well outside its 200x100 area.
    const Vec2 on{960, 540};
    const Vec2 off{100, 100};
};

}  // namespace

TEST_F(WidgetEventTest, ButtonClickComesAfterDownAndUp) {
    Click(on);
    EXPECT_EQ(journal, (Journal{"btn.enter", "btn.down", "btn.up", "btn.click"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetEventTest, ReleasingAwayFromTheButtonIsNoClick) {
    Down(on);
    Move(off);
    Up(off);
    // The release still goes to the button that was pressed, even after the pointer has left it,
    // but no click follows.
    EXPECT_EQ(journal, (Journal{"btn.enter", "btn.down", "btn.exit", "btn.up"}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetEventTest, PressedButtonIsTintedAndANonInteractableOneNeverClicks) {
    auto* b = button->GetComponent<Button>();
    auto* img = button->GetComponent<Image>();
    Down(on);
    EXPECT_TRUE(b->IsPressed());
    EXPECT_EQ(img->Tint(), b->Colors().pressed);
    Up(on);
    EXPECT_EQ(img->Tint(), b->Colors().highlighted) << "the mouse still hovers it";
    b->SetInteractable(false);
    Click(on);
    // The 1 comes from the first press; the click after disabling adds nothing.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img->Tint(), b->Colors().disabled);
}

TEST_F(WidgetEventTest, DraggingAListUnderTheButtonCancelsTheClick) {
    Node& list = Widget(*canvas, "list", {0.5f, 0.5f}, {600, 600});
    list.AddComponent<ScrollRect>();
    // As a child of the list the button still takes the press, while the scroll list above it can
    // claim the drag.
    button->SetParent(&list);
    Down(on);
    Move(on + Vec2{0, 5});
    EXPECT_EQ(journal.back(), "btn.down") << "below the drag threshold it is still a press";
    // Measured from the press point, 5 is still a press and 12 is a drag. The button is released
    // at that moment, not when the finger lifts.
    Move(on + Vec2{0, 12});
    EXPECT_EQ(journal.back(), "btn.up") << "a drag ends the button's press";
    Up(on);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetEventTest, PointerOverAWidgetBlocksWorldPresses) {
    Node& thing = world.CreateNode("thing");
    auto& presses = thing.AddComponent<WorldPresses>();
    // Screen points are used as world points, and the picker below finds thing everywhere, so only
    // a widget can keep a press from it.
    WorldPointer::SetScreenToWorld([](Vec2 p) { return std::optional<Vec2>(p); });
    WorldPointer::SetPicker([&thing](Vec2) { return &thing; });  // the world lies under the whole screen
    Click(on);
    EXPECT_EQ(presses.downs, 0);
    EXPECT_EQ(clicks, 1);
    Click(off);
    EXPECT_EQ(presses.downs, 1);
    // Pointer 0 is a finger here, and the query is answered for that pointer id.
    Down(on, 0);
    EXPECT_TRUE(EventSystem::IsPointerOverWidget(0));
    Up(on, 0);
    EXPECT_FALSE(EventSystem::IsPointerOverWidget(0)) << "a lifted finger is over nothing";
    EXPECT_EQ(presses.downs, 1);
    // These hooks are static and the picker refers to a node of this test, so they are cleared
    // before the node goes away.
    WorldPointer::SetPicker(nullptr);
    WorldPointer::SetScreenToWorld(nullptr);
}

TEST_F(WidgetEventTest, OpacityGroupBlocksOrPassesInput) {
    Node& behind = Widget(*canvas, "behind", {0.5f, 0.5f}, {800, 800});
    // Moves it beneath the button; created later, it would otherwise lie on top and take every
    // click.
    behind.SetSiblingIndex(0);
    behind.AddComponent<Button>().onClick.Add([this] { journal.push_back("behind.click"); });
    auto& group = button->AddComponent<CanvasGroup>();
    struct Case {
        const char* what;
        bool interactable, blocks;
        int clicks;
        const char* behindClick;
    };
    // Refusing interaction still stops the pointer, so neither button clicks. Not blocking
    // raycasts lets it through to the one behind.
    for (const Case& c : {Case{"open", true, true, 1, nullptr}, Case{"not interactable", false, true, 0, nullptr},
                          Case{"passes the pointer", true, false, 0, "behind.click"}}) {
        journal.clear();
        clicks = 0;
        group.SetInteractable(c.interactable);
        group.SetBlocksRaycasts(c.blocks);
        Click(on);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        const bool behindClicked = std::find(journal.begin(), journal.end(), "behind.click") != journal.end();
        EXPECT_EQ(behindClicked, c.behindClick != nullptr) << c.what;
        // Takes the pointer off the buttons, so that the next case starts without a hover.
        Move(off);
    }
}

TEST_F(WidgetEventTest, OnlyAnEnabledRefusingGroupAboveAWidgetRefusesIt) {
    Node& elsewhere = Widget(*canvas, "elsewhere", {0.5f, 0.5f}, {10, 10});
    Node& label = Widget(*button, "label", {0.5f, 0.5f}, {10, 10});
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(label)) << "no group at all";
    // Not an ancestor of label, so it has no say over it.
    elsewhere.AddComponent<CanvasGroup>().SetInteractable(false);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(label)) << "a refusing group elsewhere";
    auto& above = button->AddComponent<CanvasGroup>();
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(label)) << "an open group above";
    above.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(label)) << "a refusing group above";
    above.SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(label)) << "a disabled group above";
    // Enabled and refusing again, so that the next check shows the effect of the destruction
    // alone. No frame runs in between: a destroyed group stops counting at once.
    above.SetEnabled(true);
    world.Destroy(above);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(label)) << "a destroyed group above";
}

TEST_F(WidgetEventTest, OpacityGroupAlphaMultipliesTheLook) {
    auto& outer = button->AddComponent<CanvasGroup>();
    Node& label = Widget(*button, "label", {0.5f, 0.5f}, {10, 10});
    auto& inner = label.AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    label.GetComponent<Image>()->SetAlpha(0.8f);
    int seen = 0;
    for (const WidgetEntry& e : CanvasWalk::Collect()) {
        if (&e.graphic->GetNode() != &label) continue;
        // 0.5 * 0.5 from the two groups times the image's own 0.8 gives 0.2.
        EXPECT_FLOAT_EQ(e.graphic->DrawColor(e.alpha).a, 0.2f);
        ++seen;
    }
    // Without this count the test would pass even if the walk never returned the label.
    EXPECT_EQ(seen, 1);
    // Alpha is clamped to 1.
    outer.SetAlpha(3);
    EXPECT_EQ(outer.Alpha(), 1);
}

TEST_F(WidgetEventTest, EachFingerHoldsItsOwnButton) {
    Node& left = Widget(*canvas, "left", {0, 0}, {200, 200});
    Node& right = Widget(*canvas, "right", {1, 0}, {200, 200});
    Journal holds;
    for (Node* n : {&left, &right})
        n->AddComponent<HoldButton>().onHold.Add(
            [&holds, n](bool down) { holds.push_back(n->Name() + (down ? "+" : "-")); });
    const Vec2 l = Center(left), r = Center(right);
    Down(l, 0);
    Down(r, 1);
    // The right button's centre is at {1820, 980}, so this goes to {2120, 680}, outside the
    // window. The hold ends only when that finger lifts.
    Move(r + Vec2{300, -300}, 1);  // wandering off keeps the hold
    Up(l, 0);
    Up(r + Vec2{300, -300}, 1);
    EXPECT_EQ(holds, (Journal{"left+", "right+", "left-", "right-"}));
}
