// Widget event forwarding: click, press, release, enter and exit reach their callbacks with
// the widget's own node.
#include "behaviours/OnUIEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/UiFixture.h"

TEST_F(UiTest, OnUIEventRunsTheCallbackOfEachPointerEvent) {
    engine::Node& button = Widget(*canvas, "ClickType_2", {0.5f, 0.5f}, {200, 100});
    auto& events = button.AddComponent<OnUIEvent>();
    std::vector<std::string> journal;
    auto note = [&journal](const char* what) {
        return [&journal, what](engine::Node& self) { journal.push_back(std::string(what) + " " + self.Name()); };
    };
    events.onClick = note("click");
    events.onDown = note("down");
    events.onUp = note("up");
    events.onEnter = note("enter");
    events.onExit = note("exit");
    Frames(1);

    const engine::Vec2 centre = Center(button);
    Move(centre);
    Click(centre);
    Move({10, 10});
    EXPECT_EQ(journal, (std::vector<std::string>{"enter ClickType_2", "down ClickType_2", "up ClickType_2",
                                                 "click ClickType_2", "exit ClickType_2"}));

    // A press that leaves the widget before it lifts is no click.
    journal.clear();
    events.onEnter = nullptr;
    events.onExit = nullptr;
    Down(centre);
    Move({10, 10});
    Up({10, 10});
    EXPECT_EQ(journal, (std::vector<std::string>{"down ClickType_2", "up ClickType_2"}));
}
