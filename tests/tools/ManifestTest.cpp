/*
 * Feeds manifest text straight to the picture and sound parsers and checks the entries or the
 * error that come back, without touching a file. The name passed beside the text serves only to
 * label places, so `origin` and the error messages can be compared as "name:line". Good lines are
 * checked field by field; bad lines must throw `ManifestError`, and most are held to the exact
 * message, so rewording one in the parser means changing it here too.
 */
#include "Manifest.h"

#include <gtest/gtest.h>

namespace assetgen {
namespace {

TEST(Manifest, ReadsPictureLinesWithOptionsAndComments) {
    // Mixes the layouts a line may have: runs of spaces, tabs, and a CRLF ending. '#' opens a
    // comment at the start of a line or after a space, but the one inside `tint=#F2C94C` belongs
    // to the value.
    const char* text =
        "# species\n"
        "\n"
        "Image/fish/1/11001  emoji:fish  256x256  hue=-30 tint=#F2C94C flipx   # a trailing note\n"
        "Image/ui/panel\tdraw:panel\t256x192 colour=#FFF6E5 radius=28\r\n";
    auto entries = ParsePictureManifest(text, "pictures.txt");
    // The comment and the blank line yield no entries. An ASSERT, because the indexing below needs
    // both.
    ASSERT_EQ(entries.size(), 2u);

    const PictureEntry& fish = entries[0];
    EXPECT_EQ(fish.key, "Image/fish/1/11001");
    EXPECT_EQ(fish.kind, SourceKind::Emoji);
    EXPECT_EQ(fish.source, "fish");
    EXPECT_EQ(fish.width, 256);
    EXPECT_EQ(fish.height, 256);
    EXPECT_EQ(fish.hue, -30.0);
    EXPECT_EQ(fish.tint, (Rgb{0xF2, 0xC9, 0x4C}));
    EXPECT_TRUE(fish.flipX);
    // Skipped lines still count: comment 1, blank 2, fish 3.
    EXPECT_EQ(fish.origin.Describe(), "pictures.txt:3");

    const PictureEntry& panel = entries[1];
    EXPECT_EQ(panel.kind, SourceKind::Draw);
    EXPECT_EQ(panel.source, "panel");
    EXPECT_EQ(panel.height, 192);
    // Options left out stay unset and do not carry over from the line before, which set both.
    EXPECT_FALSE(panel.hue);
    EXPECT_FALSE(panel.flipX);
    // Options of a `draw:` line that belong to the painter are kept as raw text, so "28" is not
    // turned into a number here. The map makes their order on the line irrelevant.
    EXPECT_EQ(panel.params, (std::map<std::string, std::string>{{"colour", "#FFF6E5"}, {"radius", "28"}}));
}

// A single bad line and the complete message expected after the "file:line: " prefix; shared by
// the picture and sound tests.
struct BadLine {
    const char* line;
    const char* reason;
};

class MalformedPictureLine : public testing::TestWithParam<BadLine> {};

// The bad line comes third, after a comment and a valid picture, so the test also shows that good
// lines before it do not shift the reported number.
TEST_P(MalformedPictureLine, StopsWithFileLineAndReason) {
    std::string text = "# header\nImage/ok draw:panel 8x8\n" + std::string(GetParam().line) + "\n";
    try {
        ParsePictureManifest(text, "assets/manifest/art.txt");
        FAIL() << "accepted: " << GetParam().line;
    } catch (const ManifestError& e) {
        // Compares the whole message, not a part of it. An exception of another type is not caught
        // here and fails the test through GoogleTest.
        EXPECT_EQ(std::string(e.what()), std::string("assets/manifest/art.txt:3: ") + GetParam().reason);
    }
}

// Sizes are tried on both sides of 1..4096, with 0 and 9999. `seed=3` is refused for an emoji but
// allowed once for a painter, where only the repeat is an error. The last three cases keep a key a
// plain relative path; "\\" in the source is one backslash in the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedPictureLine,
    testing::Values(BadLine{"Image/a emoji:fish", "expected <resource key> <source> <W>x<H>"},
                    BadLine{"Image/a fish 8x8", "source 'fish' is neither emoji:<icon> nor draw:<painter>"},
                    BadLine{"Image/a emoji: 8x8", "source 'emoji:' has no valid name"},
                    BadLine{"Image/a emoji:../../etc 8x8", "source 'emoji:../../etc' has no valid name"},
                    BadLine{"Image/a emoji:fish 256", "size '256' is not <W>x<H>"},
                    BadLine{"Image/a emoji:fish 0x8", "size '0x8' is outside 1..4096"},
                    BadLine{"Image/a emoji:fish 8x9999", "size '8x9999' is outside 1..4096"},
                    BadLine{"Image/a emoji:fish 8x8 hue=warm", "hue 'warm' is not a number of degrees"},
                    BadLine{"Image/a emoji:fish 8x8 tint=#12345", "tint '#12345' is not #RRGGBB"},
                    BadLine{"Image/a emoji:fish 8x8 tint=red", "tint 'red' is not #RRGGBB"},
                    BadLine{"Image/a emoji:fish 8x8 flip", "option 'flip' is not flipx or key=value"},
                    BadLine{"Image/a emoji:fish 8x8 seed=3", "parameter 'seed' is only allowed with draw: sources"},
                    BadLine{"Image/a draw:rock 8x8 seed=3 seed=4", "parameter 'seed' given twice"},
                    BadLine{"../outside draw:panel 8x8", "resource key '../outside' has a '.' or '..' segment"},
                    BadLine{"/abs draw:panel 8x8", "resource key '/abs' has an empty path segment"},
                    BadLine{"Image\\a draw:panel 8x8", "resource key 'Image\\a' has the character '\\'"}));

TEST(Manifest, ReadsSoundLines) {
    auto entries = ParseSoundManifest("Audio/Bell synth:bell\nAudio/Long synth:bell seconds=2.5 # longer\n", "s.txt");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "Audio/Bell");
    EXPECT_EQ(entries[0].recipe, "bell");
    // No `seconds=` leaves the length unset, which differs from a length of zero; zero is refused
    // as input.
    EXPECT_FALSE(entries[0].seconds);
    EXPECT_EQ(entries[1].seconds, 2.5);
}

TEST(Manifest, RejectsMalformedSoundLines) {
    // The range is open at 0 and closed at 120, so "0" fails, and text that is no number gets the
    // same message.
    const BadLine cases[] = {
        {"Audio/Bell", "expected <resource key> synth:<recipe> [seconds=<length>]"},
        {"Audio/Bell wav:bell", "source 'wav:bell' is not synth:<recipe>"},
        {"Audio/Bell synth:", "source 'synth:' is not synth:<recipe>"},
        {"Audio/Bell synth:bell loud=1", "option 'loud=1' is not seconds=<length>"},
        {"Audio/Bell synth:bell seconds=0", "seconds '0' is not a length in (0, 120]"},
        {"Audio/Bell synth:bell seconds=x", "seconds 'x' is not a length in (0, 120]"},
    };
    // The leading line break puts the bad line at 2, and no line break follows it, so a last line
    // without one must be parsed too. `ADD_FAILURE` lets the remaining cases run.
    for (const BadLine& c : cases) {
        try {
            ParseSoundManifest(std::string("\n") + c.line, "sounds.txt");
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const ManifestError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("sounds.txt:2: ") + c.reason);
        }
    }
}

TEST(Manifest, ReadsSpeciesRecolourMarksAndAccent) {
    auto entries = ParsePictureManifest(
        "Image/fish/1/11026 emoji:fish 256x256 flipx recolour=#F5B820 marks=glow+sparkles accent=#FFE066\n", "t.txt");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].colour, (Rgb{0xF5, 0xB8, 0x20}));
    EXPECT_EQ(entries[0].accent, (Rgb{0xFF, 0xE0, 0x66}));
    // The marks are split at '+' and keep the order of the line.
    EXPECT_EQ(entries[0].marks, (std::vector<std::string>{"glow", "sparkles"}));
    // The double '+' leaves an empty name between the two marks, which must be refused and not
    // skipped.
    EXPECT_THROW(ParsePictureManifest("a emoji:fish 8x8 marks=glow++spots\n", "t.txt"), ManifestError);
}

}  // namespace
}  // namespace assetgen
