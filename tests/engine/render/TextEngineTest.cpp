/*
 * Checks that text is rendered with the right glyphs, colours and size, that results are reused,
 * and that text reaches the screen through a pass or a world label. Sizes are compared with one
 * another or with loose bounds, so the tests do not depend on the exact shapes of a font. Many
 * tests share the engine returned by Get, whose cache and counter live on between them, so render
 * counts are compared with an earlier reading and not with fixed numbers.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/TextEngine.h"
#include "engine/render/WorldText.h"

using engine::TextEngine;
using engine::TextStyle;

namespace {

// Share of the block's pixels that are opaque and close to `rgb`.
int CountColour(engine::Texture& t, Rgb rgb) {
    // Expects four bytes per pixel in the order red, green, blue, alpha, and steps rows by pitch
    // because they may be padded. The result is a number of pixels; half-transparent glyph edges
    // are left out by the alpha limit.
    SDL_Surface* s = t.Surface();
    int n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            if (p[3] > 200 && std::abs(p[0] - rgb[0]) < 40 && std::abs(p[1] - rgb[1]) < 40 &&
                std::abs(p[2] - rgb[2]) < 40)
                ++n;
        }
    return n;
}

}  // namespace

TEST(TextEngineTest, ChineseTextHasGlyphs) {
    auto& text = TextEngine::Get();
    ASSERT_TRUE(text.Available());
    const TextStyle style{.size = 40};
    const auto block = text.Render("最大深度", style);
    ASSERT_NE(block, nullptr);
    // Four square glyphs: about four font sizes wide, one tall.
    EXPECT_GT(block->Width(), 3 * 40);
    EXPECT_GE(block->Height(), 40);
    EXPECT_GT(CountColour(*block, {255, 255, 255}), 200);
    // Measure must give the size of the rendered block exactly, since layout relies on the two
    // agreeing.
    EXPECT_EQ(text.Measure("最大深度", style), (engine::Vec2{float(block->Width()), float(block->Height())}));
}

TEST(TextEngineTest, SameTextIsRenderedOnce) {
    auto& text = TextEngine::Get();
    const TextStyle style{.size = 30, .color = engine::Color::Hex(0x4A2C12)};
    const auto first = text.Render("金币 1.5K", style);
    const auto before = text.RenderCount();
    // Compares pointers: the second call must return the same texture, not an equal one.
    EXPECT_EQ(text.Render("金币 1.5K", style), first);
    EXPECT_EQ(text.RenderCount(), before);
    TextStyle bigger = style;
    bigger.size = 31;
    EXPECT_NE(text.Render("金币 1.5K", bigger), first);
    // The counter rises only if no earlier test has rendered this text at size 31 with the shared
    // engine.
    EXPECT_EQ(text.RenderCount(), before + 1);
}

TEST(TextEngineTest, ColourTagsColourTheirRun) {
    auto& text = TextEngine::Get();
    const TextStyle style{.size = 40, .color = engine::Color::Hex(0xFFFFFF)};
    const auto block = text.Render("深度 <color=#E37D23>88</color>", style);
    ASSERT_NE(block, nullptr);
    EXPECT_GT(CountColour(*block, {0xE3, 0x7D, 0x23}), 50);
    EXPECT_GT(CountColour(*block, {255, 255, 255}), 50);
    // The tag itself is not drawn: the block is as wide as the plain text.
    // (Runs are measured one by one, so kerning across a colour change may shift a pixel.)
    EXPECT_NEAR(text.Measure("深度 <color=#E37D23>88</color>", style).x, text.Measure("深度 88", style).x, 2);
    TextStyle plain = style;
    // With rich text off, the tag's characters are drawn as they stand, so the line gets wider.
    plain.richText = false;
    EXPECT_GT(text.Measure("深度 <color=#E37D23>88</color>", plain).x, text.Measure("深度 88", style).x);
}

TEST(TextEngineTest, OutlineDrawsAroundTheGlyphs) {
    auto& text = TextEngine::Get();
    TextStyle style{.size = 40, .outline = 3, .outlineColor = engine::Color::Black()};
    const auto block = text.Render("鱼", style);
    ASSERT_NE(block, nullptr);
    EXPECT_GT(CountColour(*block, {0, 0, 0}), 50);
    EXPECT_GT(CountColour(*block, {255, 255, 255}), 50);
    style.outline = 0;
    // An outline of 3 pixels adds 3 on each side, 6 in width.
    EXPECT_EQ(text.Measure("鱼", style).x + 6, block->Width());
}

TEST(TextEngineTest, WrapBreaksChineseAndWordsToFit) {
    auto& text = TextEngine::Get();
    const TextStyle style{.size = 30};
    const engine::Vec2 line = text.Measure("每天都会补充鱼饵哦", style);
    // The sentence has no spaces, so it can fit half its width only by breaking between
    // characters.
    const engine::Vec2 wrapped = text.Measure("每天都会补充鱼饵哦", style, line.x / 2);
    EXPECT_LE(wrapped.x, line.x / 2);
    // More than 1.5 line heights means at least two lines, without fixing the exact line spacing.
    EXPECT_GT(wrapped.y, line.y * 1.5f);
    // The limit is just wide enough for the longest word, so the text can break at its spaces.
    const engine::Vec2 words =
        text.Measure("watch an advertisement", style, text.Measure("advertisement", style).x + 1);
    EXPECT_GT(words.y, line.y * 1.5f);
    // A width of 1 is narrower than any glyph here. Each line still takes one character, so two
    // characters give two lines.
    EXPECT_EQ(text.Measure("a\nb", style).y, text.Measure("每天", style, 1).y);  // two lines either way
}

// Sizes are remembered by text: each style and wrap width must still get its own.
TEST(TextEngineTest, ATextMeasuredAgainInAnotherStyleGetsThatStylesSize) {
    struct Case {
        const char* what;
        TextStyle style;
        float wrapWidth;
    };
    const Case cases[] = {
        {"plain", {.size = 30}, 0},
        {"larger", {.size = 44}, 0},
        {"upper case", {.size = 30, .upperCase = true}, 0},
        {"outlined", {.size = 30, .outline = 3}, 0},
        {"wrapped", {.size = 30}, 60},
    };
    const std::string text = "hook depth 88";
    // A separate engine, so sizes remembered by other tests cannot play a part.
    TextEngine used;
    ASSERT_TRUE(used.Available());
    // All variants are measured before any is checked, so a size stored under the text alone would
    // be returned for the wrong style below.
    for (const Case& c : cases) used.Measure(text, c.style, c.wrapWidth);
    for (const Case& c : cases) {
        TextEngine fresh;  // has measured nothing yet
        EXPECT_EQ(used.Measure(text, c.style, c.wrapWidth), fresh.Measure(text, c.style, c.wrapWidth)) << c.what;
    }
    // Makes sure the sizes really differ; otherwise the loop above would prove nothing.
    EXPECT_NE(used.Measure(text, cases[0].style), used.Measure(text, cases[1].style));
}

TEST(TextEngineTest, UpperCaseOption) {
    auto& text = TextEngine::Get();
    TextStyle upper{.size = 30, .upperCase = true};
    EXPECT_EQ(text.Measure("new", upper), text.Measure("NEW", TextStyle{.size = 30}));
}

TEST_F(RenderTest, TextDrawsIntoItsRectWithAlignment) {
    const TextStyle style{.size = 40,
                          .color = engine::Color::Hex(0xFF0000),
                          .alignX = engine::TextAlignX::Right,
                          .alignY = engine::TextAlignY::Top};
    // `style` is captured by reference, so the pass may run only while this test's body does.
    renderer.AddPass(engine::Renderer::UiCanvasOrder, [&](SDL_Renderer* sdl) {
        TextEngine::Get().Draw(sdl, "鱼鱼鱼", style, {0, 0, Width, Height});
    });
    Shot();
    int redLeft = 0, redRight = 0;
    // One line of size 40 at the top fits into these 60 rows, and three glyphs of about 40 pixels
    // fit into the right half of 160.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < Width; ++x)
            if (Pixel(x, y)[0] > 200 && Pixel(x, y)[2] < 80) ++(x < Width / 2 ? redLeft : redRight);
    EXPECT_EQ(redLeft, 0);
    EXPECT_GT(redRight, 100);
    // The bottom right corner stays background, so the text is aligned to the top and not to the
    // bottom.
    EXPECT_EQ(Pixel(Width - 5, Height - 5), Blue);
}

TEST_F(RenderTest, WorldTextRendersAgainOnlyWhenItChanges) {
    auto& node = world.CreateNode("Price");
    auto& label = node.AddComponent<engine::WorldText>();
    label.SetPixelsPerUnit(18);  // one texture pixel per screen pixel
    label.SetStyle({.size = 36, .color = engine::Color::Hex(0x00FF00)});
    label.SetText("价格 <color=#FF0000>10</color>");
    Shot();
    // Read after the first picture, when the label has been rendered; further pictures must reuse
    // that result.
    const auto count = TextEngine::Get().RenderCount();
    Shot();
    Shot();
    EXPECT_EQ(TextEngine::Get().RenderCount(), count);
    label.SetText("价格 <color=#FF0000>10</color>");  // same text: nothing to do
    Shot();
    EXPECT_EQ(TextEngine::Get().RenderCount(), count);
    label.SetText("价格 <color=#FF0000>11</color>");
    Shot();
    EXPECT_EQ(TextEngine::Get().RenderCount(), count + 1);

    // At 18 pixels per unit this is the label's size on screen. The node is at the origin, so the
    // block is centred on (160, 90).
    const engine::Vec2 size = label.WorldSize() * 18;
    int green = 0, red = 0;
    for (int y = 90 - int(size.y / 2); y < 90 + int(size.y / 2); ++y)
        for (int x = 160 - int(size.x / 2); x < 160 + int(size.x / 2); ++x) {
            const Rgb p = Pixel(x, y);
            // Green comes from the label's style and red from the tag, so both colours must appear
            // within the block.
            green += p[1] > 200 && p[0] < 80;
            red += p[0] > 200 && p[1] < 80;
        }
    EXPECT_GT(green, 50);
    EXPECT_GT(red, 30);
}
