// The camera rig: view size by screen shape at start, and the eased follow of its target with
// x kept in bounds and the rig at zPoint.
#include "fishing/CameraFollow.h"

#include <gtest/gtest.h>

#include "core/WorldFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

// Builds a rig node with a camera child and a separate target, attaches CameraFollow between them,
// and checks the rig's position after a number of frames. The view size is set when the component
// starts, so that test makes a new rig for each screen shape. The follow tests reuse one rig and
// reset its position for each case.
class CameraFollowTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        rig = &world.CreateNode("CameraRig");
        camera = &rig->CreateChild("Main Camera").AddComponent<engine::Camera>();
        target = &world.CreateNode("playerCameraPos");
        follow = &AttachCameraFollow(*rig, *camera, *target, -12, 12);
    }
    // The screen size is global and would carry over into later tests.
    void TearDown() override { engine::Screen::SetSize(1280, 720); }

    engine::Node* rig = nullptr;
    engine::Camera* camera = nullptr;
    engine::Node* target = nullptr;
    CameraFollow* follow = nullptr;
};

void ExpectAt(const engine::Node& n, engine::Vec3 p, const char* what) {
    EXPECT_NEAR(n.Position().x, p.x, 1e-3f) << what;
    EXPECT_NEAR(n.Position().y, p.y, 1e-3f) << what;
    EXPECT_NEAR(n.Position().z, p.z, 1e-3f) << what;
}

}  // namespace

TEST_F(CameraFollowTest, ViewHalfHeightIsEightOnWideScreensAndTenOtherwise) {
    struct Case {
        int w, h;
        float halfHeight;
    };
    // The shape decides, not the pixel count: ratios of 2.22 and 1.78 give 8, while 1.5 and the
    // upright 0.56 give 10.
    for (const Case c : {Case{2400, 1080, 8}, Case{1920, 1080, 8}, Case{1500, 1000, 10}, Case{1080, 1920, 10}}) {
        engine::Screen::SetSize(c.w, c.h);
        engine::Node& other = world.CreateNode("rig");
        auto& eye = other.AddComponent<engine::Camera>();
        AttachCameraFollow(other, eye, *target, 0, 0);
        Frames(1);
        EXPECT_EQ(eye.OrthographicSize(), c.halfHeight) << c.w << "x" << c.h;
        world.Destroy(other);
    }
}

TEST_F(CameraFollowTest, EasesTowardsTheTargetWithXInBounds) {
    struct Case {
        const char* what;
        engine::Vec3 target;
        float speed;
        int frames;
        float dt;
        engine::Vec3 rig;
    };
    // Each frame covers speed times dt of the remaining way. At 6 and 1/60 that is 0.1, so x goes
    // from 0 to 1, y to -2 and z to -10 on its way to -100; the target's own z of 3 plays no part.
    // At 16 and 0.25 the product is 4 and has to be capped at 1, or the rig would overshoot.
    const Case cases[] = {
        {"a tenth of the way in one 60th of a second", {10, -20, 3}, 6, 1, 1 / 60.0f, {1, -2, -10}},
        {"settles on the target", {10, -20, 3}, 6, 600, 1 / 60.0f, {10, -20, -100}},
        {"x stops at the right bound", {30, -20, 0}, 6, 600, 1 / 60.0f, {12, -20, -100}},
        {"y is not bounded", {-30, -400, 0}, 16, 600, 1 / 60.0f, {-12, -400, -100}},
        {"a long frame goes the whole way, no further", {5, 5, 0}, 16, 1, 0.25f, {5, 5, -100}},
    };
    for (const auto& c : cases) {
        rig->SetPosition({0, 0, 0});
        target->SetPosition(c.target);
        follow->speed = c.speed;
        Frames(c.frames, c.dt);
        ExpectAt(*rig, c.rig, c.what);
        // x and y hold the point aimed at, already bounded, and not the eased position.
        EXPECT_NEAR(follow->x, engine::Clamp(c.target.x, -12, 12), 1e-4f) << c.what;
        EXPECT_EQ(follow->y, c.target.y) << c.what;
    }
}

TEST_F(CameraFollowTest, SwitchesTargetsAndHoldsWithoutOne) {
    Frames(1);
    engine::Node& hook = world.CreateNode("hook");
    hook.SetPosition({4, -50, 0});
    follow->target = hook.Ref();
    follow->speed = 16;
    Frames(300);
    ExpectAt(*rig, {4, -50, -100}, "follows the hook");

    // The reference held by the rig now leads to no node, so Frames must run without following it.
    world.Destroy(hook);  // reeled in and gone before the deck target is back
    Frames(10);
    ExpectAt(*rig, {4, -50, -100}, "holds without a target");
}
