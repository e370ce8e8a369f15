/*
 * Draws widgets with a headless renderer and reads single pixels back to see what shows. A black
 * panel covers the canvas first, so a hidden or clipped widget reads as black. Sample points lie
 * on either side of the window's middle at x 192, y 108, which is where half fills and the mask
 * end.
 */
#include <SDL.h>

#include <array>

#include "core/WorldFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using Rgb = std::array<int, 3>;

namespace {

// A headless window of 384x216: one canvas unit is 0.2 pixels.
class WidgetDrawTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        std::string error;
        // A failed Init ends SetUp here, before the UI system is built.
        ASSERT_TRUE(renderer.Init({.headless = true, .width = 384, .height = 216, .title = "ui"}, error)) << error;
        ui = std::make_unique<UiSystem>();
        canvas = &world.CreateNode("Canvas");
        canvas->AddComponent<Canvas>();
        Panel(*canvas, Color::Black());
    }
    void TearDown() override {
        ui.reset();
        Screen::SetSize(1280, 720);
    }

    // Stretches over the whole parent; a panel added later to the same parent draws over the
    // earlier ones.
    Image& Panel(Node& parent, Color c) {
        Node& n = parent.CreateChild("panel");
        n.AddComponent<RectTransform>().Stretch();
        auto& img = n.AddComponent<Image>();
        img.SetColor(c);
        return img;
    }
    // Draws a fresh frame on each call, so changes made just before are included. Coordinates are
    // window pixels.
    Rgb Pixel(int x, int y) {
        renderer.DrawFrame();
        Uint32 px = 0;
        SDL_Rect r{x, y, 1, 1};
        // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, so they
        // can be read by index. The 4 is the row length in bytes for one pixel.
        SDL_RenderReadPixels(renderer.Sdl(), &r, SDL_PIXELFORMAT_RGBA32, &px, 4);
        const auto* b = reinterpret_cast<const Uint8*>(&px);
        return {b[0], b[1], b[2]};
    }

    Renderer renderer;
    InputSystem input;
    std::unique_ptr<UiSystem> ui;
    Node* canvas = nullptr;
};

}  // namespace

TEST_F(WidgetDrawTest, FillAmountShowsItsShareFromTheOrigin) {
    Image& bar = Panel(*canvas, Color::Hex(0xFF0000));
    bar.SetType(ImageType::Filled);
    bar.SetFillAmount(0.5f);
    EXPECT_EQ(Pixel(90, 100), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(290, 100), (Rgb{0, 0, 0}));
    bar.SetFillMethod(FillMethod::Vertical);
    bar.SetFillOrigin(1);  // from the top
    EXPECT_EQ(Pixel(290, 20), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(290, 200), (Rgb{0, 0, 0}));
    bar.SetFillMethod(FillMethod::Radial360);
    bar.SetFillOrigin(2);  // from the top, clockwise: the right half at 0.5
    EXPECT_EQ(Pixel(290, 20), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(290, 200), (Rgb{255, 0, 0}));
    // Left of the middle, in the half that the clockwise sweep has not reached.
    EXPECT_EQ(Pixel(90, 100), (Rgb{0, 0, 0}));
}

TEST_F(WidgetDrawTest, TransparentGroupsAndMasksHideWhatIsInside) {
    Node& box = canvas->CreateChild("box");
    box.AddComponent<RectTransform>().Place({0, 0}, {960, 1080});  // the left half
    box.AddComponent<RectMask>();
    Image& wide = Panel(box, Color::Hex(0x00FF00));
    // The size is added to the parent's 960 units, making 2880. Pixel 290 is unit 1450, outside
    // the box, so green there would mean the mask failed.
    wide.GetNode().GetComponent<RectTransform>()->SetSizeDelta({1920, 0});  // reaches past the mask
    EXPECT_EQ(Pixel(90, 100), (Rgb{0, 255, 0}));
    EXPECT_EQ(Pixel(290, 100), (Rgb{0, 0, 0})) << "clipped by the mask";
    // The group sits on the box, yet it hides the panel inside it, and the black backdrop shows
    // again.
    box.AddComponent<CanvasGroup>().SetAlpha(0);
    EXPECT_EQ(Pixel(90, 100), (Rgb{0, 0, 0}));
}
