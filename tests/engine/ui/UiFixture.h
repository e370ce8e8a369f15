/*
 * Gives widget tests a 1920x1080 window, where one canvas unit is one pixel, so layout numbers and
 * pointer positions can be compared directly. Pointer helpers queue one event and run one frame,
 * so its effects can be checked as soon as the helper returns. Fixtures built on this one call its
 * SetUp first and then hang their widgets on the canvas.
 */
#pragma once
// A world with input and widgets, a canvas at the window size, and helpers to build widgets
// and to press the pointer the way the driver does.
#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetLayout.h"

class UiTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Screen::SetSize(1920, 1080);
        canvas = &world.CreateNode("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    // The screen size is static and would otherwise carry over into the next test.
    void TearDown() override { engine::Screen::SetSize(1280, 720); }

    /// A child widget with a raycast-target image, anchored and pivoted at `anchor`.
    engine::Node& Widget(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 size,
                         engine::Vec2 offset = {}) {
        // On the canvas, anchor {0.5, 0.5} with size {200, 100} covers x 860 to 1060 and y 490 to
        // 590. Anchor y points up, so {0, 0} is the bottom left corner, while screen y points
        // down.
        engine::Node& n = parent.CreateChild(name);
        n.AddComponent<engine::RectTransform>().Place(anchor, size, offset);
        n.AddComponent<engine::Image>();
        return n;
    }
    // Needs a node for which ScreenCenter has a result, such as one made by Widget.
    engine::Vec2 Center(const engine::Node& n) { return *engine::WidgetLayout::ScreenCenter(n); }

    void Down(engine::Vec2 p, int pointer = engine::MousePointerId) {
        engine::Input::QueuePointer(engine::PointerAction::Down, pointer, p);
        Frames(1);
    }
    void Move(engine::Vec2 p, int pointer = engine::MousePointerId) {
        engine::Input::QueuePointer(engine::PointerAction::Move, pointer, p);
        Frames(1);
    }
    void Up(engine::Vec2 p, int pointer = engine::MousePointerId) {
        engine::Input::QueuePointer(engine::PointerAction::Up, pointer, p);
        Frames(1);
    }
    // Press and release fall in separate frames. No move is needed beforehand, as the press itself
    // also makes the pointer enter the widget.
    void Click(engine::Vec2 p, int pointer = engine::MousePointerId) {
        Down(p, pointer);
        Up(p, pointer);
    }

    engine::InputSystem input;
    // Declared after input, so it is destroyed before it.
    engine::UiSystem ui;
    engine::Node* canvas = nullptr;
};

/// Writes every pointer event it hears into a journal, prefixed with its node's name.
class PointerJournal : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
public:
    // Keeps a reference, so the journal must live as long as events can arrive.
    explicit PointerJournal(std::vector<std::string>& j) : journal(j) {}
    void OnPointerEnter(const engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("click"); }

private:
    // A press on a node called btn is noted as "btn.down".
    void Note(const char* what) { journal.push_back(GetNode().Name() + "." + what); }
    std::vector<std::string>& journal;
};
