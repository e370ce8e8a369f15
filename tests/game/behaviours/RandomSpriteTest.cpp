// Random picture: one candidate, drawn from the game's seeded random source, shown on the
// world picture and the widget image alike.
#include "behaviours/RandomSprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {

using SpritePtr = std::shared_ptr<engine::Sprite>;

// Checks which sprite a picker puts on a world renderer, a widget image or both. Picker() builds a
// node with the requested targets and points the fixture's renderer and image at the newest ones.
// The choice is read after one frame, and seeding the random source beforehand makes it
// repeatable.
class RandomSpriteTest : public WorldTest {
protected:
    RandomSprite& Picker(bool withRenderer, bool withImage) {
        engine::Node& node = world.CreateNode("bubble");
        auto& pick = node.AddComponent<RandomSprite>();
        if (withRenderer) {
            renderer = &node.AddComponent<engine::SpriteRenderer>();
            pick.spriteRenderer = RefTo(*renderer);
        }
        if (withImage) {
            image = &node.AddComponent<engine::Image>();
            pick.image = RefTo(*image);
        }
        pick.sprites = candidates;
        return pick;
    }

    // Three separate objects, so comparing pointers is enough to tell which candidate was chosen.
    std::vector<SpritePtr> candidates{std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>(),
                                      std::make_shared<engine::Sprite>()};
    engine::SpriteRenderer* renderer = nullptr;
    engine::Image* image = nullptr;
};

}  // namespace

TEST_F(RandomSpriteTest, ASeededSourcePicksTheSameCandidateForBoth) {
    for (std::uint64_t seed : {1u, 7u, 2024u}) {
        engine::Random::Seed(seed);
        const SpritePtr expected = candidates[static_cast<std::size_t>(engine::Random::Range(0, 3))];
        // The draw above advanced the source, so it is seeded again to give the component the same
        // first number. A second draw for the image would break the match.
        engine::Random::Seed(seed);
        Picker(true, true);
        Frames(1);
        EXPECT_EQ(renderer->GetSprite(), expected) << "seed " << seed;
        EXPECT_EQ(image->GetSprite(), expected) << "seed " << seed;
    }
}

TEST_F(RandomSpriteTest, EveryCandidateComesUp) {
    engine::Random::Seed(99);
    std::set<SpritePtr> seen;
    // With even draws, the chance that 40 of them miss one of three candidates is about 3 *
    // (2/3)^40, under one in a million, and the fixed seed makes the outcome repeat.
    for (int i = 0; i < 40; ++i) {
        Picker(true, false);
        Frames(1);
        seen.insert(renderer->GetSprite());
    }
    EXPECT_EQ(seen, (std::set<SpritePtr>(candidates.begin(), candidates.end())));
}

TEST_F(RandomSpriteTest, OnlyTheImageOrNothingAtAll) {
    Picker(false, true);
    Frames(1);
    EXPECT_NE(image->GetSprite(), nullptr);

    candidates.clear();
    Picker(true, true);
    Frames(1);
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite(), nullptr);
}
