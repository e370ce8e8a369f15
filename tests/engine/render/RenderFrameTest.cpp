/*
 * Draws small scenes and compares single pixels of the resulting screenshot with the expected
 * colours. A test places sprites, sets up cameras or passes, then calls Shot, which must come
 * before Pixel because Pixel reads the last stored picture. With the fixture's camera at the
 * origin, world point (x, y) lands on pixel (160 + 18x, 90 - 18y), and the checks are derived from
 * that. Tests that load pictures by key also swap the global resource root and must put it back.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Resources.h"
#include "platform/LogCapture.h"

using engine::Color;

// The sprite covers x 142 to 178 and y 72 to 108, so (145, 75) tests a corner and (200, 90) lies
// just outside.
TEST_F(RenderTest, ScreenshotShowsSpriteAtCentreOverCameraBackground) {
    AddSprite("Red", Color::Hex(0xFF0000));  // 2 x 2 units = 36 x 36 pixels around (160, 90)
    Frames(1);
    Shot();
    EXPECT_EQ(Pixel(160, 90), Red);
    EXPECT_EQ(Pixel(145, 75), Red);
    EXPECT_EQ(Pixel(10, 10), Blue);
    EXPECT_EQ(Pixel(200, 90), Blue);
}

TEST_F(RenderTest, SpriteFollowsCameraAndNodePosition) {
    AddSprite("Red", Color::Hex(0xFF0000), {5, 0, 0});  // 5 units right: 90 pixels
    camera->GetNode().SetPosition({0, -2, 0});          // camera lower: the sprite appears higher
    Frames(1);
    Shot();
    // Two units of camera movement are 36 pixels, and y grows downwards in the picture, so the
    // sprite moves from row 90 to row 54.
    EXPECT_EQ(Pixel(250, 90 - 36), Red);
    EXPECT_EQ(Pixel(160, 90), Blue);
}

TEST_F(RenderTest, HeadlessDrawsOnlyWhenAsked) {
    int frames = 0;
    // The pass serves as a counter: it runs once for each picture really drawn. Stepping the world
    // must not draw, while a screenshot draws exactly one frame by itself.
    renderer.AddPass(engine::Renderer::UiCanvasOrder, [&](SDL_Renderer*) { ++frames; });
    Frames(3);
    EXPECT_EQ(frames, 0);
    Shot();
    EXPECT_EQ(frames, 1);
}

TEST_F(RenderTest, OverlayPassesDrawAfterCamerasByOrder) {
    AddSprite("Red", Color::Hex(0xFF0000));
    std::vector<int> drawn;
    auto fill = [&](int tag, Uint8 g) {
        // `tag` and `g` are captured by value because they are parameters of `fill`, gone by the
        // time the pass runs. `drawn` is captured by reference so that the passes record into the
        // test's own vector.
        return [&, tag, g](SDL_Renderer* sdl) {
            drawn.push_back(tag);
            SDL_SetRenderDrawColor(sdl, 0, g, 0, 255);
            SDL_Rect r{150, 80, 20, 20};
            SDL_RenderFillRect(sdl, &r);
        };
    };
    // Registered in the reverse of the expected drawing order, so that order of registration alone
    // would fail the test.
    renderer.AddPass(engine::Renderer::PhysicsDebugOrder, fill(200, 255));
    const int ui = renderer.AddPass(engine::Renderer::UiCanvasOrder, fill(100, 128));
    Shot();
    EXPECT_EQ(drawn, (std::vector<int>{100, 200}));
    EXPECT_EQ(Pixel(160, 90), Green);  // the later pass covers the UI pass and the sprite
    // The passes fill only x and y from 150 and 80 for 20 pixels, so the sprite still shows at its
    // corner.
    EXPECT_EQ(Pixel(145, 75), Red);

    // AddPass returns the id that RemovePass needs; the other pass must stay registered.
    renderer.RemovePass(ui);
    drawn.clear();
    Shot();
    EXPECT_EQ(drawn, (std::vector<int>{200}));
}

// Layer and order for a red sprite A and a green sprite B, created in that order, with the colour
// expected on top.
struct SortCase {
    int layerA, orderA, layerB, orderB;
    Rgb top;
};

class RenderSortTest : public RenderTest, public ::testing::WithParamInterface<SortCase> {};

// Both sprites have the same size and place, so the centre pixel shows whichever was drawn last.
TEST_P(RenderSortTest, LayerThenOrderDecidesWhatIsOnTop) {
    const auto& c = GetParam();
    auto& a = AddSprite("A", Color::Hex(0xFF0000));
    auto& b = AddSprite("B", Color::Hex(0x00FF00));
    a.SetSortingLayer(c.layerA);
    a.SetSortingOrder(c.orderA);
    b.SetSortingLayer(c.layerB);
    b.SetSortingOrder(c.orderB);
    Shot();
    EXPECT_EQ(Pixel(160, 90), c.top);
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderSortTest,
                         ::testing::Values(SortCase{0, 0, 0, 0, Green},    // ties: created later on top
                                           SortCase{0, 5, 0, 1, Red},      // higher order on top
                                           SortCase{1, -9, 0, 9, Red},     // layer beats order
                                           SortCase{-1, 0, 0, -3, Green},  // negative layers go below
                                           SortCase{2, 0, 2, 1, Green}));

TEST_F(RenderTest, CameraDrawsOnlyLayersInItsCullingMask) {
    auto& red = AddSprite("Red", Color::Hex(0xFF0000));
    red.GetNode().SetLayer(5);
    // With the bit of layer 5 cleared, the camera still paints its background but skips the
    // sprite.
    camera->SetCullingMask(~(1u << 5));
    Shot();
    EXPECT_EQ(Pixel(160, 90), Blue);

    camera->SetCullingMask(1u << 5);
    Shot();
    EXPECT_EQ(Pixel(160, 90), Red);
}

TEST_F(RenderTest, SecondCameraDrawsItsOwnLayerInItsViewportOnTop) {
    AddSprite("World", Color::Hex(0xFF0000));
    // The model stands 100 units away, far outside the first camera's view, and has a layer of its
    // own, so neither camera draws the other's sprite.
    auto& model = AddSprite("Model", Color::Hex(0x00FF00), {100, 0, 0});
    model.GetNode().SetLayer(9);
    camera->SetCullingMask(~(1u << 9));
    auto& node = world.CreateNode("ScrapeCamera");
    node.SetPosition({100, 0, 0});
    auto& second = node.AddComponent<engine::Camera>();
    second.SetCullingMask(1u << 9);
    second.SetDepth(1);
    // Without this the second camera would paint its background over the right half, including
    // pixel 160, where the first camera's sprite must stay visible.
    second.SetClearFlags(engine::CameraClear::Nothing);
    second.SetViewport({0.5f, 0, 0.5f, 1});  // right half of the window
    second.SetOrthographicSize(5);
    Shot();
    EXPECT_EQ(Pixel(160, 90), Red);    // world camera's sprite at the window centre
    // The right half runs from x 160 to 320, so the second camera's centre is at 240.
    EXPECT_EQ(Pixel(240, 90), Green);  // the model at the centre of the right half
    EXPECT_EQ(Pixel(40, 90), Blue);
}

TEST_F(RenderTest, WhereNoCameraDrawsTheWindowShowsTheClearColour) {
    // A first camera over part of the window paints only its part; a full one paints it all.
    renderer.SetClearColor(Color::Hex(0x00FF00));
    // The viewport ends at x = 160, so pixel 280 is touched by no camera and keeps the renderer's
    // own colour.
    camera->SetViewport({0, 0, 0.5f, 1});
    Shot();
    EXPECT_EQ(Pixel(40, 90), Blue);
    EXPECT_EQ(Pixel(280, 90), Green);
    camera->SetViewport({0, 0, 1, 1});
    Shot();
    EXPECT_EQ(Pixel(280, 90), Blue);
}

TEST_F(RenderTest, TintAlphaAndGrayscaleChangeTheDrawnColour) {
    auto& sprite = AddSprite("S", Color::Hex(0xFF0000));
    sprite.MaterialInstance().SetFloat(engine::Material::GrayscaleProperty, 1.0f);
    Shot();
    // 76 of 255 is about 0.3, the share of red in the brightness.
    EXPECT_EQ(Pixel(160, 90), (Rgb{76, 76, 76}));  // luma of pure red

    sprite.MaterialInstance().SetFloat(engine::Material::GrayscaleProperty, 0.0f);
    // Half-transparent red over the blue background gives about half of each channel; the
    // tolerance of 2 allows for rounding in the blend.
    sprite.SetColor({1, 1, 1, 0.5f});
    Shot();
    const Rgb half = Pixel(160, 90);
    EXPECT_NEAR(half[0], 128, 2);
    EXPECT_NEAR(half[2], 127, 2);
}

TEST_F(RenderTest, MirroringFlipsAboutThePivot) {
    // Left half red, right half green.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 36, 36, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 18, 36}, right{18, 0, 18, 36};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    auto sprite = engine::Sprite::FromTexture(engine::Texture::FromSurface(s, "halves"), 18);
    // With its pivot on the left edge the sprite covers x 160 to 196, red up to 178 and green
    // after it. Mirrored, it covers 124 to 160, with red still next to the pivot.
    sprite->pivot = {0, 0.5f};  // pivot at the left edge
    auto& node = world.CreateNode("S");
    auto& r = node.AddComponent<engine::SpriteRenderer>();
    r.SetSprite(sprite);
    Shot();
    EXPECT_EQ(Pixel(165, 90), Red);
    EXPECT_EQ(Pixel(190, 90), Green);

    r.SetFlipX(true);  // now extends to the left of the pivot, mirrored
    Shot();
    EXPECT_EQ(Pixel(155, 90), Red);
    EXPECT_EQ(Pixel(130, 90), Green);
    EXPECT_EQ(Pixel(165, 90), Blue);

    // Flipping is switched off first so that the negative scale alone does the mirroring.
    r.SetFlipX(false);
    node.SetLocalScale({-1, 1, 1});  // a negative scale mirrors the same way
    Shot();
    EXPECT_EQ(Pixel(155, 90), Red);
    EXPECT_EQ(Pixel(130, 90), Green);
}

TEST_F(RenderTest, DrawWidthMakesABarFromItsPivot) {
    auto& bar = AddSprite("Bar", Color::Hex(0xFF0000));
    // The pivot belongs to the sprite, not to the renderer, so the test changes a copy and hands
    // that over.
    auto sprite = std::make_shared<engine::Sprite>(*bar.GetSprite());
    sprite->pivot = {0, 0.5f};
    bar.SetSprite(sprite);
    // The picture is 2 units wide and is stretched to 5. As the pivot is on the left edge, the bar
    // grows to the right only, from x = 160 to 250.
    bar.SetDrawWidth(5);  // 90 pixels from the centre to the right
    Shot();
    EXPECT_EQ(Pixel(165, 90), Red);
    EXPECT_EQ(Pixel(245, 90), Red);
    EXPECT_EQ(Pixel(255, 90), Blue);
    EXPECT_EQ(Pixel(155, 90), Blue);
}

TEST_F(RenderTest, MissingPictureIsLoggedOnceAndDrawsNothing) {
    TempFolder assets;
    // The root is global, so it is saved here and put back before the checks; later tests would
    // otherwise look in this test's folder.
    const auto oldRoot = engine::Resources::Root();
    engine::Resources::SetRoot(assets.Path());
    LogCapture log;
    auto& r = AddSprite("S", Color::White());
    r.SetSprite(engine::Resources::Load<engine::Sprite>("Image/fish/none"));
    // The second load of the same missing key must fail silently.
    r.SetSprite(engine::Resources::Load<engine::Sprite>("Image/fish/none"));
    Shot();
    engine::Resources::SetRoot(oldRoot);
    EXPECT_EQ(r.GetSprite(), nullptr);
    EXPECT_EQ(Pixel(160, 90), Blue);
    int mentions = 0;
    // Adds up all three levels, so the test does not depend on which level the message uses.
    for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const auto& line : log.Of(level)) mentions += line.find("Image/fish/none") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

TEST_F(RenderTest, PicturesLoadByKeyFromTheAssetsRoot) {
    TempFolder assets;
    std::filesystem::create_directories(assets / "Image");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 36, 36, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, (assets / "Image/leaf.png").c_str()), 0);
    // This surface is only saved to disk and not handed to a Texture, so the test frees it itself.
    SDL_FreeSurface(s);
    const auto oldRoot = engine::Resources::Root();
    engine::Resources::SetRoot(assets.Path());
    auto sprite = engine::Resources::Load<engine::Sprite>("Image/leaf");
    auto texture = engine::Resources::Load<engine::Texture>("Image/leaf");
    // Restored before the ASSERT below, which leaves the test at once when it fails.
    engine::Resources::SetRoot(oldRoot);
    ASSERT_NE(sprite, nullptr);
    // The key has no file extension, and loading it as a sprite and as a texture must give the
    // same texture object.
    EXPECT_EQ(sprite->texture, texture);  // decoded once, shared
    EXPECT_EQ(sprite->Size().x, 0.36f);   // 100 pixels per unit by default
}

TEST_F(RenderTest, MainTextureOffsetScrollsThePictureAround) {
    // Left half red, right half green; half a texture of offset swaps the halves.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 36, 36, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 18, 36}, right{18, 0, 18, 36};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    auto& r = world.CreateNode("Water").AddComponent<engine::SpriteRenderer>();
    r.SetSprite(engine::Sprite::FromTexture(engine::Texture::FromSurface(s, "halves"), 18));
    struct Case {
        float offset;
        Rgb left, right;
    };
    // Whole textures of offset cancel out: 1.5 looks like 0.5, and -1 looks like 0.
    for (const Case& c : {Case{0, Red, Green}, Case{0.5f, Green, Red}, Case{1.5f, Green, Red}, Case{-1, Red, Green}}) {
        // The vertical offset of 0.3 must change nothing visible, because each column of the
        // picture has one colour.
        r.MaterialInstance().SetTextureOffset(engine::Material::MainTex, {c.offset, 0.3f});
        Shot();
        EXPECT_EQ(Pixel(150, 90), c.left) << c.offset;
        EXPECT_EQ(Pixel(170, 90), c.right) << c.offset;
        // The picture scrolls inside the sprite's rectangle, x 142 to 178; the rectangle itself
        // stays put.
        EXPECT_EQ(Pixel(200, 90), Blue) << c.offset;
    }
}
