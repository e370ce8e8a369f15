/*
 * Checks how slash-separated patterns match chains of node names, first on PathPattern alone and
 * then through the world's FindPath. A table covers the matching rules, and the larger tests build
 * long patterns and chains to strain running time, position tracking and stack depth. The chains
 * are views, so the strings behind them have to stay alive and unmoved while they are matched.
 */
#include "engine/core/PathPattern.h"

#include <gtest/gtest.h>

#include <string>

#include "core/WorldFixture.h"

using engine::PathPattern;

namespace {

// The list's storage ends with the call, but the copied views point at string literals, which
// last.
std::vector<std::string_view> Chain(std::initializer_list<std::string_view> names) { return names; }

TEST(PathPattern, MatchesWholeChainsWithStarStarSpanningAnyNumberOfNodes) {
    struct Case {
        const char* pattern;
        std::vector<std::string_view> chain;
        bool matches;
    };
    // The table also fixes the edges: empty segments are dropped, so "/A//B/" equals "A/B", a
    // trailing double star may match nothing, and an empty pattern does not match a lone node.
    const Case cases[] = {
        {"MainView/mainPanel/btnOK", Chain({"MainView", "mainPanel", "btnOK"}), true},
        {"MainView/btnOK", Chain({"MainView", "mainPanel", "btnOK"}), false},
        {"**/btnOK", Chain({"btnOK"}), true},
        {"**/btnOK", Chain({"A", "B", "btnOK"}), true},
        {"**/btnOK", Chain({"A", "btnOK", "child"}), false},
        {"ResultView/**/btnOK", Chain({"ResultView", "btnOK"}), true},
        {"ResultView/**/btnOK", Chain({"Other", "x", "btnOK"}), false},
        {"A/**", Chain({"A"}), true},
        {"A/**", Chain({"A", "b", "c"}), true},
        {"/A//B/", Chain({"A", "B"}), true},
        {"**/**/**/x", Chain({"x"}), true},
        {"", Chain({"A"}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(PathPattern(c.pattern).Matches(c.chain), c.matches) << c.pattern;
}

TEST(PathPattern, ManyStarStarsAgainstALongChainTakeLinearTime) {
    // Backtracking would try every way to split 400 names over 24 spans; this must be instant.
    std::string pattern;
    for (int i = 0; i < 24; ++i) pattern += "**/a/";
    pattern += "missing";
    std::vector<std::string> names(400, "a");
    std::vector<std::string_view> chain(names.begin(), names.end());
    EXPECT_FALSE(PathPattern(pattern).Matches(chain));
    chain.back() = "missing";
    EXPECT_TRUE(PathPattern(pattern).Matches(chain));
}

TEST(PathPattern, PositionsPastTheFirstSixtyFourAreKeptApart) {
    // 70 names: the match and the misses lie beyond the positions kept in place.
    std::string pattern;
    std::vector<std::string> names;
    for (int i = 0; i < 70; ++i) {
        names.push_back("n" + std::to_string(i));
        pattern += names.back() + "/";
    }
    std::vector<std::string_view> chain(names.begin(), names.end());
    EXPECT_TRUE(PathPattern(pattern).Matches(chain));
    chain[66] = "n65";
    EXPECT_FALSE(PathPattern(pattern).Matches(chain));
    chain.pop_back();
    // The chain now holds 69 correct names, n0 to n68, so only its length can make the match fail.
    chain[66] = "n66";
    EXPECT_FALSE(PathPattern(pattern).Matches(chain));  // one name short

    // A "**" past the first 64 positions spans the names between.
    std::string spanning;
    for (int i = 0; i < 66; ++i) spanning += names[i] + "/";
    chain.assign(names.begin(), names.end());
    // The prefix takes n0 to n65, the double star spans n66 to n68, and n69 ends the chain. In the
    // next check n68 is not the last name, so a match there would leave n69 over.
    EXPECT_TRUE(PathPattern(spanning + "**/n69").Matches(chain));
    EXPECT_FALSE(PathPattern(spanning + "**/n68").Matches(chain));
}

class FindPathTest : public WorldTest {};

TEST_F(FindPathTest, ADeepTreeAndAMegabytePatternNeedNoDeepStack) {
    // A segment per two bytes of a 1 MB driver line: recursion over segments would overflow.
    std::string huge;
    // Each turn adds two segments in five bytes, 500,000 segments in all.
    for (int i = 0; i < 250000; ++i) huge += "**/x/";
    world.CreateNode("x").CreateChild("x");
    EXPECT_EQ(world.FindPath(huge + "nowhere"), nullptr);

    engine::Node* node = &world.CreateNode("root");
    for (int i = 0; i < 3000; ++i) node = &node->CreateChild("n");
    node->CreateChild("leaf");
    EXPECT_EQ(world.FindPath("root/**/leaf")->Name(), "leaf");
}

}  // namespace
