// The display settings outlive every world: a screen's listener goes with its world even when
// the world is freed without calling OnDestroy, as at the end of a test or of the game.
#include "ui/DisplayRefresh.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "ui/DisplaySettings.h"

TEST(DisplayRefresh, AFreedWorldLeavesNoListenerOnTheSettings) {
    int refreshed = 0;
    {
        engine::World world;
        OnDisplayChange(world.CreateNode("Depth"), [&] { ++refreshed; });
        DisplaySettings::Single().changed();
        EXPECT_EQ(refreshed, 1);
    }
    EXPECT_TRUE(DisplaySettings::Single().changed.Empty());
    DisplaySettings::Single().changed();
    EXPECT_EQ(refreshed, 1);
}
