// Greying an image: "_Grayscale" of the image's own copy of the material, clamped to [0, 1];
// other images sharing the layout's material keep their colour.
#include "behaviours/GrayscaleController.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/WorldFixture.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace {

// Checks that greying an image writes to a material copy which controller and image both hold,
// while the material handed in by the layout stays untouched. Controller() builds a new star node
// on each call and leaves the fixture's image pointing at the newest one. The tests then read the
// property from the controller's copy, the image or the shared original.
class GrayscaleTest : public WorldTest {
protected:
    GrayscaleController& Controller(std::shared_ptr<engine::Material> material) {
        engine::World::BuildScope scope;  // the layout sets the fields before creation
        engine::Node& node = world.CreateNode("star");
        image = &node.AddComponent<engine::Image>();
        image->SetMaterial(shared);
        auto& grey = node.AddComponent<GrayscaleController>();
        grey.image = RefTo(*image);
        grey.material = std::move(material);
        return grey;
    }

    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Grayscale");
    engine::Image* image = nullptr;
};

}  // namespace

TEST_F(GrayscaleTest, SetGrayscaleClampsIntoTheImagesOwnCopy) {
    struct Case {
        float scale;
        float stored;
    };
    // 1.7 is stored as 1 and -0.2 as 0, while 0.4 and both bounds pass unchanged. Each round
    // builds a new node, so no earlier value carries over.
    for (const Case c : {Case{1.7f, 1}, Case{-0.2f, 0}, Case{0.4f, 0.4f}, Case{1, 1}, Case{0, 0}}) {
        auto& grey = Controller(shared);
        grey.SetGrayscale(c.scale);
        ASSERT_NE(grey._material, nullptr);
        EXPECT_EQ(image->GetMaterial(), grey._material);
        // The fallback of -1 lies outside [0, 1], so a property that was never written cannot
        // match an expected value.
        EXPECT_FLOAT_EQ(grey._material->GetFloat(engine::Material::GrayscaleProperty, -1), c.stored) << c.scale;
        EXPECT_FALSE(shared->HasFloat(engine::Material::GrayscaleProperty)) << "the layout's material is shared";
    }
}

TEST_F(GrayscaleTest, TwoImagesGreyApart) {
    auto& first = Controller(shared);
    // The second Controller() call overwrites image, so the first pointer is kept here.
    engine::Image* firstImage = image;
    auto& second = Controller(shared);
    first.SetGrayscale(1);
    second.SetGrayscale(0.25f);
    EXPECT_FLOAT_EQ(firstImage->GetMaterial()->Grayscale(), 1);
    EXPECT_FLOAT_EQ(image->GetMaterial()->Grayscale(), 0.25f);
}

TEST_F(GrayscaleTest, WithoutAMaterialNothingChanges) {
    auto& grey = Controller(nullptr);
    Frames(1);
    grey.SetGrayscale(1);
    EXPECT_EQ(grey._material, nullptr);
    EXPECT_EQ(image->GetMaterial(), shared);
    EXPECT_FALSE(shared->HasFloat(engine::Material::GrayscaleProperty));
}

TEST_F(GrayscaleTest, ALayoutMayGreyTheImageBeforeCreation) {
    engine::World::BuildScope scope;
    engine::Node& node = world.CreateNode("box");
    auto& box = node.AddComponent<engine::Image>();
    auto& grey = node.AddComponent<GrayscaleController>();
    grey.image = RefTo(box);
    grey.material = shared;
    // The build scope is still open, so the copy has to be made by this call and cannot wait for
    // creation.
    grey.SetGrayscale(1);
    EXPECT_FLOAT_EQ(box.GetMaterial()->Grayscale(), 1);
    EXPECT_NE(box.GetMaterial(), shared);
}
