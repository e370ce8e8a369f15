/*
 * Checks a slider from both sides: values set by code, and values read from the pointer's place on
 * the track. Either way the value is clamped to the range, and the fixture's listener records the
 * changes reported for values set by code. Pointer tests also check that fill and handle follow
 * the value.
 */
#include "UiFixture.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

// A 1000-unit track centred on the canvas, with a fill and a handle.
class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Node& n = Widget(*canvas, "slider", {0.5f, 0.5f}, {1000, 40});
        slider = &n.AddComponent<Slider>();
        fill = &Widget(n, "fill", {0, 0}, {0, 0});
        fill->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        handle = &Widget(n, "handle", {0, 0.5f}, {40, 40});
        // Widget pivots at the anchor, which would put the handle's left edge on the value; a
        // centred pivot puts its middle there.
        handle->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    }
    // Share 0 is the left end, 960 - 500 = 460, and 1 is the right end at 1460. Shares beyond 1
    // lie past the track.
    Vec2 TrackAt(float share) { return {460 + 1000 * share, 540}; }

    Slider* slider = nullptr;
    Node* fill = nullptr;
    Node* handle = nullptr;
    std::vector<float> changes;
};

}  // namespace

TEST_F(SliderTest, ValueStaysInItsRangeAndReportsOnlyChanges) {
    slider->SetRange(0, 2);
    struct Case {
        float set, expect;
    };
    // The second 3 clamps to 2 again, which is no change, so four calls give three reports.
    for (const Case& c : {Case{1.5f, 1.5f}, Case{3, 2}, Case{3, 2}, Case{-1, 0}}) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.expect) << c.set;
    }
    EXPECT_EQ(changes, (std::vector<float>{1.5f, 2, 0}));
    slider->SetValue(1.7f);
    slider->SetRange(0, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 1) << "a narrower range clamps the value";
    slider->SetWholeNumbers(true);
    slider->SetRange(0, 10);
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 4);
    slider->SetValueWithoutNotify(7);
    // The last report is still the 4 from SetValue; the silent set to 7 added none.
    EXPECT_FLOAT_EQ(changes.back(), 4);
}

TEST_F(SliderTest, PressAndDragSetTheValueAndMoveFillAndHandle) {
    slider->SetRange(0.5f, 1.5f);
    Down(TrackAt(0.25f));
    // 0.5 + 0.25 * (1.5 - 0.5) = 0.75.
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    EXPECT_NEAR(Center(*handle).x, TrackAt(0.25f).x, 0.01f);
    EXPECT_NEAR(WidgetLayout::Of(*fill)->ScreenBounds().w, 250, 0.01f);
    Move(TrackAt(1.4f));  // past the end of the track
    EXPECT_FLOAT_EQ(slider->Value(), 1.5f);
    Up(TrackAt(1.4f));
    slider->SetInteractable(false);
    Down(TrackAt(0.1f));
    Move(TrackAt(0.2f));
    Up(TrackAt(0.2f));
    EXPECT_FLOAT_EQ(slider->Value(), 1.5f) << "a non-interactable slider ignores the pointer";
}

TEST_F(SliderTest, VerticalSliderReadsFromTheBottom) {
    slider->GetNode().GetComponent<RectTransform>()->SetSizeDelta({40, 1000});
    slider->SetDirection(SliderDirection::BottomToTop);
    // The upright track spans y 40 to 1040, so 790 lies 250 above its lower end.
    Down({960, 540 + 250});  // a quarter of the way up
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
}
