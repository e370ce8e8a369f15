// Presses on a world object: down, drag while held, up on release, for the mouse and for
// fingers; a pointer over a widget lying above the object raises nothing.
#include "behaviours/OnMouseAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "ui/UiFixture.h"

namespace {

// A 4 x 4 unit object at the centre of a 1920 x 1080 view showing 10 units top to bottom
// (108 pixels per unit), and a 100-pixel button over its middle.
class OnMouseActionTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Node& eye = world.CreateNode("Main Camera");
        eye.SetPosition({0, 0, -10});
        eye.AddComponent<engine::Camera>().SetOrthographicSize(5);
        engine::Node& target = world.CreateNode("colliderScrape");
        target.AddComponent<engine::BoxCollider2D>().SetSize({4, 4});
        auto& action = target.AddComponent<OnMouseAction>();
        action.onDown.Add([this] { journal.push_back("down"); });
        action.onUp.Add([this] { journal.push_back("up"); });
        action.onDrag.Add([this] { journal.push_back("drag"); });
        Widget(*canvas, "btnOK", {0.5f, 0.5f}, {100, 100});
        Frames(1);
    }

    static constexpr engine::Vec2 OnButton{960, 540};
    static constexpr engine::Vec2 OnObject{960 + 150, 540};
    static constexpr engine::Vec2 AlsoOnObject{960 + 180, 540 + 20};
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(OnMouseActionTest, PressDragAndReleaseOnTheObject) {
    for (int pointer : {engine::MousePointerId, 0}) {
        journal.clear();
        Down(OnObject, pointer);
        Move(AlsoOnObject, pointer);
        Frames(1);
        Up(AlsoOnObject, pointer);
        EXPECT_EQ(journal, (std::vector<std::string>{"down", "drag", "drag", "up"})) << "pointer " << pointer;
    }
}

TEST_F(OnMouseActionTest, NothingWhileThePointerIsOverAWidget) {
    struct Case {
        const char* what;
        engine::Vec2 press, release;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"tap on the button above the object", OnButton, OnButton, {}},
        {"press on the object, release on the button", OnObject, OnButton, {"down"}},
    };
    for (int pointer : {engine::MousePointerId, 0})
        for (const auto& c : cases) {
            journal.clear();
            Down(c.press, pointer);
            Move(c.release, pointer);
            Frames(1);
            Up(c.release, pointer);
            EXPECT_EQ(journal, c.expected) << c.what << ", pointer " << pointer;
        }
}
