/*
 * Checks the values a material stores, the limits applied when they are read for drawing, and how
 * renderers share materials. Setters keep what they are given; the special getters for greyness
 * and texture offset bring it into range. A renderer uses its shared material until its own
 * instance is asked for.
 */
#include <gtest/gtest.h>

#include "core/WorldFixture.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

using engine::Material;

// `set` is the value stored, `used` the one that Grayscale() must return for it.
struct GreyCase {
    float set;
    float used;
};

class SpriteMaterialGreyTest : public ::testing::TestWithParam<GreyCase> {};

TEST_P(SpriteMaterialGreyTest, GrayscaleIsClampedToZeroOne) {
    Material m;
    m.SetFloat(Material::GrayscaleProperty, GetParam().set);
    EXPECT_FLOAT_EQ(m.Grayscale(), GetParam().used);
    // The name is spelled out here, so this also fails if the constant used above comes to hold
    // another name.
    EXPECT_FLOAT_EQ(m.GetFloat("_Grayscale"), GetParam().set);  // the stored value is kept as given
}

INSTANTIATE_TEST_SUITE_P(Values, SpriteMaterialGreyTest,
                         ::testing::Values(GreyCase{0, 0}, GreyCase{0.25f, 0.25f}, GreyCase{1, 1}, GreyCase{-3, 0},
                                           GreyCase{7.5f, 1}));

TEST(SpriteMaterialTest, UnsetPropertiesReadAsFallback) {
    Material m;
    EXPECT_FLOAT_EQ(m.Grayscale(), 0);
    // The caller's fallback is returned for a property that was not set.
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow", 2.5f), 2.5f);
    EXPECT_EQ(m.GetTextureOffset(Material::MainTex), engine::Vec2{});
}

TEST(SpriteMaterialTest, MainTextureOffsetWrapsIntoOneTexture) {
    Material m;
    // Only the fraction counts, and it is never negative: -0.25 becomes 0.75 and 1.5 becomes 0.5.
    for (auto [set, wrapped] : {std::pair{engine::Vec2{0.6f, 0}, engine::Vec2{0.6f, 0}},
                                std::pair{engine::Vec2{-0.25f, 1.5f}, engine::Vec2{0.75f, 0.5f}}}) {
        m.SetTextureOffset(Material::MainTex, set);
        EXPECT_NEAR(m.MainTextureOffset().x, wrapped.x, 1e-6f);
        EXPECT_NEAR(m.MainTextureOffset().y, wrapped.y, 1e-6f);
    }
}

class SpriteRendererMaterialTest : public WorldTest {};

TEST_F(SpriteRendererMaterialTest, InstanceIsAPrivateCopyOfTheSharedMaterial) {
    auto shared = std::make_shared<Material>("Grey");
    shared->SetFloat(Material::GrayscaleProperty, 0.5f);
    auto& a = world.CreateNode("a").AddComponent<engine::SpriteRenderer>();
    auto& b = world.CreateNode("b").AddComponent<engine::SpriteRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    // Asking for the instance gives `a` its own copy, so this write must not reach `shared` or the
    // renderer `b`.
    a.MaterialInstance().SetFloat(Material::GrayscaleProperty, 1.0f);
    EXPECT_FLOAT_EQ(a.MaterialInstance().Grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(shared->Grayscale(), 0.5f);
    EXPECT_EQ(b.SharedMaterial(), shared);
    EXPECT_EQ(a.MaterialInstance().Name(), "Grey");
    // Asking again gives the same copy, not a fresh one.
    EXPECT_EQ(&a.MaterialInstance(), a.SharedMaterial().get());
}
