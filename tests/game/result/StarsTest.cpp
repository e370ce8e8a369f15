// A row of star pictures: how many show, and their grey when locked.
#include "collection/Stars.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "behaviours/GrayscaleController.h"
#include "core/WorldFixture.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace {

// Checks that a row of star pictures shows the requested number and turns grey only when locked.
// Row builds five pictures whose controllers are all handed the same material, and Grey reads back
// the material each picture really uses. That difference lets the second test show that greying
// one row leaves the others alone.
class StarsTest : public WorldTest {
protected:
    // Five pictures sharing one grayscale material, as the layouts give them.
    Stars& Row() {
        auto& stars = world.CreateNode("star").AddComponent<Stars>();
        for (int i = 0; i < 5; ++i) {
            engine::Node& star = stars.GetNode().CreateChild("star_" + std::to_string(i));
            auto& picture = star.AddComponent<engine::Image>();
            auto& grey = star.AddComponent<GrayscaleController>();
            grey.image = RefTo(picture);
            grey.material = shared;
            stars.stars.push_back(star.Ref());
        }
        return stars;
    }
    static float Grey(const engine::NodeRef& star) {
        // Reads through the image and not through the shared member, because the material on
        // display may be another one.
        return star->GetComponent<engine::Image>()->GetMaterial()->Grayscale();
    }
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Grayscale");
};

}  // namespace

TEST_F(StarsTest, ShowsTheFirstCountPicturesGreyExactlyWhenLocked) {
    struct Case {
        int count;
        bool locked;
    };
    // The row is reused, so each case must also undo the one before: 5 unlocked after 3 locked has
    // to bring the colour back. A count of 7 exceeds the five pictures and simply shows them all.
    const Case cases[] = {{0, false}, {1, false}, {3, true}, {5, false}, {5, true}, {7, false}};
    Stars& stars = Row();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << (c.locked ? " locked" : ""));
        stars.SetStar(c.count, c.locked);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(stars.stars[i]->ActiveSelf(), i < c.count) << "star " << i;
            // Checked for hidden pictures too, so the grey does not depend on the count.
            EXPECT_FLOAT_EQ(Grey(stars.stars[i]), c.locked ? 1.0f : 0.0f) << "star " << i;
        }
    }
}

TEST_F(StarsTest, GreyingOneRowLeavesARowSharingItsMaterialInColour) {
    Stars& album = Row();
    Stars& result = Row();
    album.SetStar(3, true);
    // The unlocked row is set last: were both rows writing to one material, this call would take
    // the grey off the first.
    result.SetStar(3, false);
    // The handed-in material itself stays untouched at 0, even after a row was locked.
    EXPECT_FLOAT_EQ(shared->Grayscale(), 0.0f);
    EXPECT_FLOAT_EQ(Grey(album.stars[0]), 1.0f);
    EXPECT_FLOAT_EQ(Grey(result.stars[0]), 0.0f);
}
