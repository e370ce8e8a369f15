// Contact forwarding: the trigger enter, stay and exit of the listener's node reach the
// callbacks with (own node, other node).
#include "behaviours/OnCollisionListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Moves a kinematic trigger box onto a resting one and away again, while each callback adds a line
// to a journal. Every move is followed by two frames, which fixes how many lines may appear. The
// callbacks are then partly cleared to show that contacts without one add nothing.
TEST_F(WorldTest, OnCollisionListenerForwardsTriggerContactsWithBothNodes) {
    std::vector<std::string> journal;
    engine::Node& mover = world.CreateNode("mover");
    mover.SetPosition({-10, 0, 0});
    mover.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    mover.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
    auto& listener = mover.AddComponent<OnCollisionListener>();
    auto note = [&journal](const char* what) {
        return [&journal, what](engine::Node& me, engine::Node& it) {
            journal.push_back(std::string(what) + " " + me.Name() + "/" + it.Name());
        };
    };
    listener.onTriggerEnter2D = note("enter");
    listener.onTriggerStay2D = note("stay");
    listener.onTriggerExit2D = note("exit");
    world.CreateNode("rock").AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);

    Frames(2);
    EXPECT_TRUE(journal.empty());
    mover.SetPosition({0.5f, 0, 0});
    // The first overlapping frame gives the enter and the second the stay, so a third frame here
    // would add another stay line.
    Frames(2);
    mover.SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter mover/rock", "stay mover/rock", "exit mover/rock"}));

    // Unset callbacks are skipped.
    listener.onTriggerEnter2D = nullptr;
    listener.onTriggerStay2D = nullptr;
    mover.SetPosition({0, 0, 0});
    Frames(2);
    // The exit callback is still set, but the boxes still overlap, so the count stays at 3.
    EXPECT_EQ(journal.size(), 3u);
}
