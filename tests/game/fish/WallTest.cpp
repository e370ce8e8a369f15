// Walls of the water column and the depth marker lines.
#include "fishing/Wall.h"

#include <gtest/gtest.h>

#include "FishFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "fishing/DeapLines.h"

namespace {

using WallTest = FishWorldTest;

}  // namespace

TEST_F(WallTest, TheNearestPointInsideTheWaterIsOffered) {
    struct Case {
        const char* what;
        std::vector<engine::Vec3> points;
        engine::Vec2 from;
        int expected;  // -1: none
    };
    // In the first case the distances are 10, 5 and 10, so index 1 wins. In the third, the point
    // at x = 25 is only 1 away from x = 24 but lies on the limit and is refused, which leaves the
    // one at -24.9, 48.9 away. The point 20000 down is within the width but farther than the
    // search's starting best distance, so nothing is offered.
    const Case cases[] = {
        {"nearest of three", {{0, -10, 0}, {3, -4, 0}, {10, 0, 0}}, {0, 0}, 1},
        {"a tie keeps the earlier", {{-5, 0, 0}, {5, 0, 0}}, {0, 0}, 0},
        {"the edge of the water is outside", {{25, 0, 0}, {-24.9f, 0, 0}}, {24, 0}, 1},
        {"nothing inside", {{25, 0, 0}, {-40, 0, 0}}, {0, 0}, -1},
        {"beyond the first best distance", {{0, -20000, 0}}, {0, 0}, -1},
        {"no points", {}, {0, 0}, -1},
    };
    for (const auto& c : cases) {
        engine::Node& node = world.CreateNode("wall");
        node.AddComponent<engine::BoxCollider2D>();
        Wall& wall = AttachWall(node, c.points);
        engine::Node* got = wall.NearestPoint(c.from);
        if (c.expected < 0)
            EXPECT_EQ(got, nullptr) << c.what;
        else
            EXPECT_EQ(got, wall.points[c.expected].Get()) << c.what;
    }
}

TEST_F(WallTest, DestroyedPointsArePassedOver) {
    engine::Node& node = world.CreateNode("wall");
    node.AddComponent<engine::BoxCollider2D>();
    Wall& wall = AttachWall(node, {{1, 0, 0}, {4, 0, 0}});
    // Asked once straight after the destroy and once a frame later: the slot stays in the list, so
    // the search has to step over it both times.
    world.Destroy(*wall.points[0].Get());
    EXPECT_EQ(wall.NearestPoint({0, 0}), wall.points[1].Get());
    Frames(1);
    EXPECT_EQ(wall.NearestPoint({0, 0}), wall.points[1].Get());
}

TEST_F(WallTest, AttachingMakesATaggedTriggerOnTheWallLayerThatStopsTheProbe) {
    engine::Node& rock = world.CreateNode("rock_3");
    rock.SetPosition({10, -50, 0});
    auto& box = rock.AddComponent<engine::BoxCollider2D>();
    box.SetSize({4, 2});
    // The points are given in world coordinates although they become children of the rock. The
    // second sits at (-4, -2) from the rock's centre, yet its world position must come back as (6,
    // -52).
    Wall& wall = AttachWall(rock, {{6, -48, 0}, {6, -52, 0}});
    EXPECT_EQ(rock.Tag(), "Wall");
    EXPECT_EQ(rock.Layer(), 8);
    EXPECT_TRUE(box.IsTrigger());
    ASSERT_EQ(wall.points.size(), 2u);
    EXPECT_EQ(wall.points[1]->Name(), "point_1");
    EXPECT_EQ(wall.points[1]->Parent(), &rock);
    EXPECT_EQ(wall.points[1]->Position(), (engine::Vec3{6, -52, 0}));
    Frames(1);
    // The box is 2 high around y = -50, so its top is at -49. The ray starts at -40 and reaches
    // down to -60, and the mask limits it to the wall layer.
    const auto hit = engine::Physics2D::Raycast({10, -40}, {0, -1}, 20, engine::LayerMask::GetMask({"Wall"}));
    EXPECT_EQ(hit.node, &rock);
    EXPECT_TRUE(problems.empty());
}

TEST_F(WallTest, AWallWithoutShapeOrPointsIsNamedInTheLogAndStillMade) {
    engine::Node& bare = world.CreateNode("rock_bare");
    AttachWall(bare, {});
    Frames(1);
    // One line for the missing shape and one for the missing points. Further frames must not
    // repeat them.
    ASSERT_EQ(problems.size(), 2u);
    for (const auto& line : problems) EXPECT_NE(line.find("rock_bare"), std::string::npos) << line;
    EXPECT_NE(bare.GetComponent<Wall>(), nullptr);
    Frames(5);
    EXPECT_EQ(problems.size(), 2u) << "once";
}

TEST_F(WallTest, DepthLinesAreSpacedByTheRatioWhenEitherChanges) {
    engine::Node& holder = world.CreateNode("DepthLines");
    auto& lines = holder.AddComponent<DeapLines>();
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < 3; ++i) {
        nodes.push_back(&holder.CreateChild("line"));
        lines.lines.push_back(nodes.back()->Ref());
    }
    // Line i belongs at -(i + 1) * ratio, so a ratio of 7 gives -7, -14 and -21.
    lines.ratio = 7;
    lines.EditorUpdate();
    EXPECT_EQ(nodes[0]->LocalPosition(), (engine::Vec3{0, -7, 0}));
    EXPECT_EQ(nodes[2]->LocalPosition(), (engine::Vec3{0, -21, 0}));
    EXPECT_EQ(lines._ratio, 7);
    EXPECT_EQ(lines.lineCount, 3);

    // Moved by hand as a marker: if the next update placed the lines again without a change, this
    // position would be lost.
    nodes[1]->SetLocalPosition({1, 1, 0});
    lines.EditorUpdate();
    EXPECT_EQ(nodes[1]->LocalPosition(), (engine::Vec3{1, 1, 0})) << "nothing changed, nothing placed";

    // The destroyed line keeps its slot, so with the empty entry added the count goes from 3 to 4,
    // and that change triggers a new placing. Node 1 is still in slot 1 and returns to -14; it
    // does not move up to fill the gap.
    world.Destroy(*nodes[0]);
    lines.lines.push_back({});  // an empty entry is skipped
    lines.EditorUpdate();
    EXPECT_EQ(nodes[1]->LocalPosition(), (engine::Vec3{0, -14, 0}));
    EXPECT_EQ(lines.lineCount, 4);

    DeapLines& none = world.CreateNode("none").AddComponent<DeapLines>();
    none.EditorUpdate();
    EXPECT_EQ(none.lineCount, 0);
}
