#pragma once
// Builders for the game's styled widgets, so every screen has the same panels, buttons and
// popups: cream panels, orange and sea-blue buttons with white captions, a red close button at
// the top right, dark veils behind popups. Sizes are canvas units of the 1920x1080 reference.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class ScrollRect;
class Slider;
}  // namespace engine
class GrayscaleController;

class UiKit {
public:
    static constexpr engine::Color Brown = engine::Color::Hex(0x4A2C12);
    static constexpr engine::Color MoneyYellow = engine::Color::Hex(0xF5D62E);
    /// The dark chip that white or yellow words stand on over a cream panel or the world.
    static constexpr engine::Color ChipBrown{0.29f, 0.17f, 0.07f, 0.85f};
    /// The sunken well that holds a scrolling list.
    static constexpr engine::Color WellTint = engine::Color::Hex(0xF1DDBA);
    /// Nine-slice borders of the generated cards, panels and buttons, sprite pixels (left,
    /// bottom, right, top).
    static constexpr engine::SliceBorder CardBorder{40, 40, 40, 40};
    static constexpr engine::SliceBorder PanelBorder{64, 64, 64, 64};
    static constexpr engine::SliceBorder ButtonBorder{48, 44, 48, 44};
    /// Distance of a full-screen view's corner pieces from the screen's edges.
    static constexpr float ScreenMargin = 24;
    /// The smallest canvas a full-screen view's side widgets keep apart on: the fish list and
    /// the zoom bar take the reference height.
    static constexpr engine::Vec2 FullScreenDesign{1680, 1080};

    /// The three nodes every popup has: `root` (named after the view, fills the canvas, stays
    /// active), `content` (the shown part: veil and panel; starts hidden) and `anim` (the
    /// cream panel centred on the veil, the part that grows and shrinks).
    struct PopupParts {
        engine::Node& root;
        engine::Node& content;
        engine::Node& anim;
    };

    /// A scrolling list: the viewport (clear, so drags between entries reach it; masked) and
    /// `content`, the column of entries hanging from its top edge at its full width.
    struct ScrollParts {
        engine::ScrollRect& scroll;
        engine::Node& content;
    };

    /// A node with a rectangle anchored (and pivoted) at `anchor` of its parent.
    static engine::Node& Box(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 size,
                             engine::Vec2 offset = {});
    /// A node `name` covering the whole of `parent`.
    static engine::Node& Cover(engine::Node& parent, const std::string& name);
    /// Makes `node` keep `left`, `right`, `bottom` and `top` canvas units from its parent's
    /// edges, so it grows and shrinks with a panel that reflows.
    static void Inset(engine::Node& node, float left, float right, float bottom, float top);
    /// Makes `node` keep `inset` units from its parent's left and right edges, where it was
    /// centred; its height and height anchor stay.
    static void SpanWidth(engine::Node& node, float inset);
    /// A picture by resource key ("Image/ui/panel") on `node`.
    static engine::Image& Picture(engine::Node& node, const std::string& key);
    /// A nine-sliced picture by resource key on `node`.
    static engine::Image& Sliced(engine::Node& node, const std::string& key, engine::SliceBorder border = CardBorder);
    /// The rounded card ("Image/ui/card") on `node`, tinted.
    static engine::Image& Card(engine::Node& node, engine::Color tint = engine::Color::White());
    /// A label filling a new child `name` of `parent`; dark brown unless told.
    static engine::Text& Label(engine::Node& parent, const std::string& name, const std::string& text, int fontSize,
                               engine::Color colour = Brown);
    /// A money-yellow label with the dark outline, as every amount of money is shown.
    static engine::Text& MoneyLabel(engine::Node& parent, const std::string& name, const std::string& text,
                                    int fontSize, float outline = 3);
    /// A yellow figure on a dark chip filling `box`: the running value of a screen.
    static engine::Text& ChipLabel(engine::Node& box, const std::string& name, const std::string& text, int fontSize);
    /// A white hint on a dark chip, hidden until its screen shows it; the chip lets presses through.
    static engine::Node& HintChip(engine::Node& parent, const std::string& name, const std::string& text,
                                  engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset = {});
    /// A progress bar: a frame and a horizontal fill (amount 0) of picture `fillKey`; returns the
    /// fill. Neither takes presses.
    static engine::Image& FillBar(engine::Node& parent, const std::string& name, const std::string& fillKey,
                                  engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset = {});
    /// Lets a grayscale material grey `image` out (locked rewards, stars not yet earned).
    static GrayscaleController& Greyable(engine::Image& image);
    /// A scrolling list in a viewport `name` of `size` centred on `parent`.
    static ScrollParts ScrollList(engine::Node& parent, const std::string& name, engine::Vec2 size);
    /// A vertical zoom lens bar `name` at the right edge of `parent`: its track tinted `trackTint`,
    /// a knob, "+" below and "−" above; runs from 0.5 to 1.5, starting at 1.
    static engine::Slider& ZoomSlider(engine::Node& parent, const std::string& name, engine::Vec2 size,
                                      engine::Vec2 offset, engine::Color trackTint);
    /// A clear area `name` over the whole of `parent` that reports presses and releases on it.
    static engine::Node& PressArea(engine::Node& parent, const std::string& name, std::function<void()> down,
                                   std::function<void()> up);
    /// A full-screen view's own root `name` in the scene of `canvas` (the driver's paths start at
    /// the name), drawn and pressed just under the popups of `canvas`.
    static engine::Node& ScreenRoot(engine::Node& canvas, const std::string& name);
    /// A popup frame named `viewName` under `canvasRoot`, with a title on the panel.
    static PopupParts Popup(engine::Node& canvasRoot, const std::string& viewName, engine::Vec2 panelSize,
                            const std::string& title);
    /// Adds the popup's view to its root, pointed at its content and its growing panel.
    template <typename View>
    static View& AttachView(const PopupParts& parts) {
        auto& view = parts.root.AddComponent<View>();
        view.content = parts.content.Ref();
        view.anim = parts.anim.Ref();
        return view;
    }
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
    /// The close button at the top-right corner of a full-screen view.
    static engine::Button& ScreenCloseButton(engine::Node& content, const std::string& name);
    /// Makes the button answer every press with "UIClick", for buttons whose handler plays
    /// nothing itself.
    static engine::Button& ClickSound(engine::Button& button);
};
