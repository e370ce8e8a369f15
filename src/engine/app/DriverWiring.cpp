/*
 * Fills a DriverHooks with lambdas that pass the driver's requests to the input queue, the virtual
 * pad, the UI and the renderer. The lambdas capture nothing and look up cameras, components and
 * the renderer at each call, so the hooks can be made before a renderer opens and hold no pointer
 * that could go stale. A node without a place on screen or without label text gives an empty
 * optional.
 */
#include "engine/app/DriverWiring.h"

#include <cstdlib>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualPad.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The camera the player sees the node through: the last one drawn that shows its layer.
std::optional<Vec2> WorldCenter(const Node& node) {
    if (Camera* cam = Camera::ForLayer(node.Layer())) return cam->WorldToScreenPoint(node.Position());
    return std::nullopt;
}

}  // namespace

DriverHooks MakeDriverHooks() {
    DriverHooks h;
    // The driver's one pointer is the mouse; touches are left to real fingers.
    h.pointer = [](int /*finger*/, Vec2 at, PointerPhase phase) {
        // Any phase other than Down and Move is queued as Up.
        const auto action = phase == PointerPhase::Down   ? PointerAction::Down
                            : phase == PointerPhase::Move ? PointerAction::Move
                                                          : PointerAction::Up;
        Input::QueuePointer(action, MousePointerId, at);
    };
    h.key = [](const std::string& name, bool down) { return Input::QueueKey(name, down); };
    h.queue = [](const QueuedInput& input) { Input::Queue(input); };
    h.pad = [](const std::vector<std::string>& args, std::string& error) {
        // Plug receives true only when no further word follows it.
        if (args[1] == "plug") return VirtualPad::Plug(args.size() == 2, error);
        if (args[1] == "unplug") return VirtualPad::Unplug(error);
        // These two words are tested first because they would fail the number parse below.
        if (args[2] == "down" || args[2] == "up") return VirtualPad::Press(args[1], args[2] == "down", error);
        char* end = nullptr;
        const float value = std::strtof(args[2].c_str(), &end);
        // The whole word must be a number: 0.5 passes, while 0.5x stops at the x and is refused.
        if (end == args[2].c_str() || *end != '\0') {
            error = "pad " + args[1] + " needs down, up or a number from -1 to 1";
            return false;
        }
        return VirtualPad::Push(args[1], value, error);
    };
    h.screenCenter = [](const Node& node) {
        auto widget = UiSystem::ScreenCenter(node);
        return widget ? widget : WorldCenter(node);
    };
    h.text = [](const Node& node) -> std::optional<std::string> {
        // A node carrying both kinds of label answers with its Text.
        if (auto* label = node.GetComponent<Text>()) return label->GetText();
        if (auto* label = node.GetComponent<WorldText>()) return label->Text();
        return std::nullopt;
    };
    h.screenshot = [](const std::string& file, std::string& error) {
        Renderer* r = Renderer::Current();
        if (!r) {
            error = "no renderer is open";
            return false;
        }
        return r->Screenshot(file, error);
    };
    return h;
}

}  // namespace engine
