/*
 * Checks how text with colour tags is split into runs, and how the tags are stripped. Both
 * functions must agree on what counts as a tag: one that is malformed or has no partner stays in
 * the text as written.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using engine::Color;
using engine::TextRun;

namespace {

const Color Yellow = Color::Hex(0xF5D62E);
const Color Orange = Color::Hex(0xE37D23);

// `runs` is the expected result in order. An empty second field marks text outside any colour tag.
struct TagCase {
    const char* text;
    std::vector<TextRun> runs;
};

}  // namespace

class RichTextParseTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextParseTest, SplitsIntoColouredRuns) {
    EXPECT_EQ(engine::ParseRichText(GetParam().text), GetParam().runs);
}

// Tags nest: in the a, b, c, d case the first closing tag ends orange and returns to yellow, and
// the second returns to no colour. An eight-digit colour carries alpha last, so 80 becomes 128 /
// 255. Empty text gives no runs at all, not one empty run.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParseTest,
    ::testing::Values(TagCase{"plain", {{"plain", {}}}}, TagCase{"", {}},
                      TagCase{"最深: <color=#F5D62E>120</color> m", {{"最深: ", {}}, {"120", Yellow}, {" m", {}}}},
                      TagCase{"<color=#f5d62e>lower</color>", {{"lower", Yellow}}},
                      TagCase{"<color=#F5D62E>a<color=#E37D23>b</color>c</color>d",
                              {{"a", Yellow}, {"b", Orange}, {"c", Yellow}, {"d", {}}}},
                      TagCase{"<color=#FF000080>half</color>", {{"half", Color{1, 0, 0, 128 / 255.0f}}}},
                      TagCase{"<color=red>r</color>", {{"r", Color::Hex(0xFF0000)}}},
                      TagCase{"<color=\"#00FF00\">g</color>", {{"g", Color::Hex(0x00FF00)}}},
                      // Malformed or unmatched tags are text.
                      TagCase{"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", {}}}},
                      TagCase{"<color=#F5D62E>open", {{"<color=#F5D62E>open", {}}}},
                      TagCase{"close</color>", {{"close</color>", {}}}},
                      TagCase{"<color=#F5D62E>a</color></color>", {{"a", Yellow}, {"</color>", {}}}},
                      TagCase{"<color=#F5D62E<b>x", {{"<color=#F5D62E<b>x", {}}}},
                      TagCase{"1 < 2 > 0", {{"1 < 2 > 0", {}}}},
                      TagCase{"<color=#12345>x</color>", {{"<color=#12345>x</color>", {}}}},
                      TagCase{"<b>bold</b>", {{"<b>bold</b>", {}}}}));

TEST(RichTextTest, StripKeepsOnlyTheText) {
    EXPECT_EQ(engine::StripRichText("深度: <color=#E37D23>30</color> m"), "深度: 30 m");
    // A closing tag without an opening one is ordinary text here too.
    EXPECT_EQ(engine::StripRichText("a</color>"), "a</color>");
}
