// Texture scrolling: the offset runs at offsetSpeed per second, starts again from 0 past a
// whole texture, and touches only the scrolled picture's own material copy.
#include "behaviours/MaterialAnim.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/WorldFixture.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Runs the scrolling component for frames of 0.25 s and compares texture offsets with values
// worked out by hand. Picture() gives each renderer the same shared material, and ScrollTexture
// leaves the scrolled one with a copy. The component keeps the running offset itself and writes it
// to its mat, so the tests can compare component, copy and original.
class MaterialAnimTest : public WorldTest {
protected:
    engine::SpriteRenderer& Picture(const char* name) {
        auto& r = world.CreateNode(name).AddComponent<engine::SpriteRenderer>();
        r.SetSharedMaterial(shared);
        return r;
    }
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Water");
};

}  // namespace

TEST_F(MaterialAnimTest, OffsetScrollsBySpeedTimesFrameTimeAndWrapsPastOne) {
    struct Case {
        engine::Vec2 speed;
        int frames;  // of 0.25 s
        engine::Vec2 offset;
    };
    // A speed of 0.6 adds 0.15 a frame: 0.9 after six, 1.05 and so 0 at the seventh, 0.15 at the
    // eighth. In the last row each step is 0.225, so the fifth frame would reach 1.125 on both
    // axes.
    const Case cases[] = {
        {{0.6f, 0}, 4, {0.6f, 0}},                                // 0.6 per second
        {{0.6f, 0}, 6, {0.9f, 0}},   {{0.6f, 0}, 7, {0, 0}},      // 1.05 left [-1, 1]: back to 0
        {{0.6f, 0}, 8, {0.15f, 0}},                               // and on from there
        {{0, -0.3f}, 4, {0, -0.3f}}, {{-0.9f, 0.9f}, 5, {0, 0}},  // both coordinates leave at once
    };
    for (const auto& c : cases) {
        auto& picture = Picture("water");
        auto& anim = ScrollTexture(picture, c.speed);
        Frames(c.frames, 0.25f);
        const engine::Vec2 got = picture.SharedMaterial()->GetTextureOffset(engine::Material::MainTex);
        EXPECT_NEAR(got.x, c.offset.x, 1e-4f) << c.frames << " frames at " << c.speed.x;
        EXPECT_NEAR(got.y, c.offset.y, 1e-4f) << c.frames << " frames at " << c.speed.y;
        // Exact, unlike the checks above, because the component and the material must hold the
        // same value whatever rounding the sums picked up.
        EXPECT_EQ(anim.offset, got);
        world.Destroy(picture.GetNode());
    }
}

TEST_F(MaterialAnimTest, ScrollsAPrivateCopySoSharersStayStill) {
    auto& scrolled = Picture("scrolled");
    auto& other = Picture("other");
    ScrollTexture(scrolled, {0.5f, 0});
    Frames(2, 0.25f);
    EXPECT_NE(scrolled.SharedMaterial(), shared);
    // The kept name shows that the new pointer is a copy of the shared material and not an
    // unrelated one.
    EXPECT_EQ(scrolled.SharedMaterial()->Name(), "Water");
    EXPECT_EQ(other.SharedMaterial(), shared);
    EXPECT_EQ(shared->GetTextureOffset(engine::Material::MainTex), (engine::Vec2{0, 0}));
}

TEST_F(MaterialAnimTest, StillWithoutSpeedOrRenderer) {
    auto& picture = Picture("still");
    auto& anim = ScrollTexture(picture, {0, 0});
    // This node has a speed but no renderer, so its offset must not build up unseen.
    auto& orphan = world.CreateNode("orphan").AddComponent<MaterialAnim>();
    orphan.offsetSpeed = {1, 1};
    Frames(3, 0.25f);
    EXPECT_EQ(anim.offset, (engine::Vec2{0, 0}));
    EXPECT_EQ(anim.mat->GetTextureOffset(engine::Material::MainTex), (engine::Vec2{0, 0}));
    EXPECT_EQ(orphan.mat, nullptr);
    EXPECT_EQ(orphan.offset, (engine::Vec2{0, 0}));
}

TEST_F(MaterialAnimTest, AReplacedMaterialIsTheOneScrolled) {
    auto& picture = Picture("water");
    auto& anim = ScrollTexture(picture, {0.4f, 0});
    Frames(1, 0.25f);
    const auto first = anim.mat;
    anim.mat = std::make_shared<engine::Material>("Fresh");
    Frames(1, 0.25f);
    // Each frame adds 0.4 * 0.25 = 0.1. The fresh material gets 0.2 and not 0.1 because the
    // running offset survives the swap.
    EXPECT_NEAR(anim.mat->GetTextureOffset(engine::Material::MainTex).x, 0.2f, 1e-4f);
    EXPECT_NEAR(first->GetTextureOffset(engine::Material::MainTex).x, 0.1f, 1e-4f) << "left where it was";
}
