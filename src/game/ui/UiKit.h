#pragma once
// Builders for the game's styled widgets, so every screen has the same panels, buttons and
// popups: cream panels, orange and sea-blue buttons with white captions, a red close button at
// the top right, dark veils behind popups. Sizes are canvas units of the 1920x1080 reference.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Node;
}

class UiKit {
public:
    static constexpr engine::Color Brown = engine::Color::Hex(0x4A2C12);

    /// The three nodes every popup has: `root` (named after the view, fills the canvas, stays
    /// active), `content` (the shown part: veil and panel; starts hidden) and `anim` (the
    /// cream panel centred on the veil, the part that grows and shrinks).
    struct PopupParts {
        engine::Node& root;
        engine::Node& content;
        engine::Node& anim;
    };

    /// A node with a rectangle anchored (and pivoted) at `anchor` of its parent.
    static engine::Node& Box(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 size,
                             engine::Vec2 offset = {});
    /// A picture by resource key ("Image/ui/panel") on `node`.
    static engine::Image& Picture(engine::Node& node, const std::string& key);
    /// A label filling a new child `name` of `parent`; dark brown unless told.
    static engine::Text& Label(engine::Node& parent, const std::string& name, const std::string& text, int fontSize,
                               engine::Color colour = Brown);
    /// A popup frame named `viewName` under `canvasRoot`, with a title on the panel.
    static PopupParts Popup(engine::Node& canvasRoot, const std::string& viewName, engine::Vec2 panelSize,
                            const std::string& title);
    /// Orange (primary) or sea-blue (secondary) button with a white caption in a child "Text".
    static engine::Button& PrimaryButton(engine::Node& parent, const std::string& name, const std::string& caption,
                                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset = {});
    static engine::Button& SecondaryButton(engine::Node& parent, const std::string& name, const std::string& caption,
                                           engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset = {});
    /// A button that is only a picture (toggles, icons).
    static engine::Button& PictureButton(engine::Node& parent, const std::string& name, const std::string& key,
                                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset = {});
    /// The red close button at the panel's top-right corner.
    static engine::Button& CloseButton(engine::Node& panel, const std::string& name);
    /// Makes the button answer every press with "UIClick", for buttons whose handler plays
    /// nothing itself.
    static engine::Button& ClickSound(engine::Button& button);
};
