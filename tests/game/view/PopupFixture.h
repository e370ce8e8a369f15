#pragma once
// The sound fixture plus pointer input and widgets on a 1920x1080 canvas, and the game's sound
// manager, so popups can be built and pressed the way the driver presses them.
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetLayout.h"
#include "game/sound/SoundFixture.h"

class PopupTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        engine::Screen::SetSize(1920, 1080);
        canvas = &world.CreateNode("Canvas");
        canvas->AddComponent<engine::Canvas>();
        BuildSoundManager();
    }
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        SoundTest::TearDown();
    }

    /// Pointer down and up on the centre of the node at `path`, one frame each.
    void Click(const std::string& path) {
        engine::Node* node = world.FindPath(path);
        ASSERT_NE(node, nullptr) << path;
        const auto centre = engine::WidgetLayout::ScreenCenter(*node);
        ASSERT_TRUE(centre) << path;
        engine::Input::QueuePointer(engine::PointerAction::Down, engine::MousePointerId, *centre);
        Frames(1);
        engine::Input::QueuePointer(engine::PointerAction::Up, engine::MousePointerId, *centre);
        Frames(1);
    }
    bool Active(const std::string& path) const {
        const engine::Node* node = world.FindPath(path);
        return node && node->ActiveInHierarchy();
    }

    engine::InputSystem input;
    engine::UiSystem ui;
    engine::Node* canvas = nullptr;
};
