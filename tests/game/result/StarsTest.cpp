// A row of star pictures: how many show, and their grey when locked.
#include "game/Stars.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/WorldFixture.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace {

class StarsTest : public WorldTest {
protected:
    Stars& Row(int slots) {
        auto& stars = world.CreateNode("star").AddComponent<Stars>();
        for (int i = 0; i < slots; ++i) {
            engine::Node& star = stars.GetNode().CreateChild("star_" + std::to_string(i));
            star.AddComponent<engine::Image>().SetMaterial(shared);
            stars.stars.push_back(star.Ref());
        }
        return stars;
    }
    static float Grey(const engine::NodeRef& star) {
        return star->GetComponent<engine::Image>()->GetMaterial()->Grayscale();
    }
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Shared");
};

}  // namespace

TEST_F(StarsTest, ShowsTheFirstCountPicturesGreyExactlyWhenLocked) {
    struct Case {
        int count;
        bool locked;
    };
    const Case cases[] = {{0, false}, {1, false}, {3, true}, {5, false}, {5, true}, {7, false}};
    Stars& stars = Row(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << (c.locked ? " locked" : ""));
        stars.SetStar(c.count, c.locked);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(stars.stars[i]->ActiveSelf(), i < c.count) << "star " << i;
            EXPECT_FLOAT_EQ(Grey(stars.stars[i]), c.locked ? 1.0f : 0.0f) << "star " << i;
        }
    }
}

TEST_F(StarsTest, GreyingOneRowLeavesARowSharingThePicturesMaterialInColour) {
    Stars& album = Row(3);
    Stars& result = Row(3);
    album.SetStar(3, true);
    result.SetStar(3, false);
    album.SetStar(3, true);
    EXPECT_FLOAT_EQ(shared->Grayscale(), 0.0f);
    EXPECT_FLOAT_EQ(Grey(album.stars[0]), 1.0f);
    EXPECT_FLOAT_EQ(Grey(result.stars[0]), 0.0f);
}
