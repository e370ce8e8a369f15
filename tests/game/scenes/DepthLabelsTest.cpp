// The depth lines' labels keep beside the view's middle as the camera rig moves: every label
// the view can show is at the rig's x plus the offset, and a label far above or below is put
// there as soon as the view comes near it.
#include "scenes/DepthLabels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/core/Node.h"

namespace {

constexpr float Spacing = 7.0f;  // ten metres of depth
constexpr int Lines = 60;

class DepthLabelsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        rig = &world.CreateNode("CameraRig");
        engine::Node& column = world.CreateNode("DepthLines");
        column.SetLocalPosition({0, -2, 0});
        auto& follow = column.AddComponent<DepthLabels>();
        follow.cameraRig = rig->Ref();
        for (int i = 1; i <= Lines; ++i) {
            engine::Node& line = column.CreateChild("line");
            line.SetLocalPosition({0, -Spacing * static_cast<float>(i), 0});
            engine::Node& label = line.CreateChild("label");
            label.SetLocalPosition({DepthLabels::OffsetX, 0.42f, 0});
            labels.push_back(&label);
            follow.labels.push_back(label.Ref());
        }
    }

    // Labels the rig's view could show: within its reach above and below.
    void ExpectViewFollowsRig() const {
        const engine::Vec3 at = rig->Position();
        for (const engine::Node* label : labels) {
            const engine::Vec3 p = label->Position();
            if (std::abs(p.y - at.y) > DepthLabels::Reach) continue;
            EXPECT_FLOAT_EQ(p.x, at.x + DepthLabels::OffsetX) << "label at y " << p.y << ", rig at " << at.y;
        }
    }

    engine::Node* rig = nullptr;
    std::vector<engine::Node*> labels;
};

}  // namespace

TEST_F(DepthLabelsTest, LabelsInViewFollowTheRigAsItSinksAndSteers) {
    struct Step {
        float x, y;
    };
    // Down the whole column and back, steering left and right, then a jump from the surface to
    // the bottom (a scene that starts with the camera deep) and a rig that keeps still.
    const std::vector<Step> path = {{0, 0},      {2, -30},  {-5, -90},  {-5, -160}, {7, -250}, {7, -250},
                                    {-12, -400}, {12, -20}, {12, -410}, {0, -3},    {0, -3}};
    for (const Step s : path) {
        rig->SetPosition({s.x, s.y, -10});
        Frames(1);
        ExpectViewFollowsRig();
    }
}

TEST_F(DepthLabelsTest, ADeepLabelReachedInOneJumpKeepsItsDepth) {
    rig->SetPosition({5, 0, -10});
    Frames(1);
    const engine::Node& deep = *labels.back();
    const float depth = deep.Position().y;
    rig->SetPosition({-4, depth + 3, -10});
    Frames(1);
    EXPECT_FLOAT_EQ(deep.Position().x, -4 + DepthLabels::OffsetX);
    EXPECT_FLOAT_EQ(deep.Position().y, depth);
}

TEST_F(DepthLabelsTest, AGoneLabelIsSkipped) {
    world.Destroy(*labels[3]);
    Frames(1);
    labels.erase(labels.begin() + 3);
    rig->SetPosition({6, -20, -10});
    Frames(1);
    ExpectViewFollowsRig();
}
