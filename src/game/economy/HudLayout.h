#pragma once
// Keeps the heads-up display whole from 4:3 to 21:9. Most widgets hang from a screen corner
// and never meet; a few sit where they look best on a 16:9 screen (the deepest depth at the top
// centre, the next-customer button over the counter) and have fallback places. Whenever the
// canvas changes size, each flexible widget takes the first of its places that stays on screen
// and clear of every other widget of its panel. A widget added to a panel later is an
// obstacle to the flexible ones at once; one that must move itself joins `flexible`.
// World things that must stay readable (the customer's name and hunger over the counter) are
// obstacles too: when one comes to lie under a flexible widget, the widgets are placed again.
// Others only decorate (the depth marks seen from the deck): the widgets do not give way for them,
// and where one comes under a widget on a crowded screen it hides instead of peeking out.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "economy/WidgetFootprints.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"

class HudLayout : public engine::Component {
public:
    /// Canvas units kept free around every widget and along the screen's edges.
    static constexpr float Gap = 12;
    /// The share of the gap kept from world labels, whose boxes carry their own margins.
    static constexpr float WorldShare = 0.5f;
    /// Seconds between looks at the world obstacles while nothing else changes.
    static constexpr double LookEvery = 0.2;

    /// The widget's anchor in its panel and the offset of its anchored corner from there, canvas
    /// units; the widget keeps its own pivot.
    struct Place {
        engine::Vec2 anchor;
        engine::Vec2 offset;
    };
    struct Flexible {
        engine::NodeRef node;
        /// Best first; when none is clear the last one stands.
        std::vector<Place> places;
        /// Widgets of one group (neighbours in `flexible`, the same number of places) move
        /// together: each takes its place of the first rank at which all of them are clear.
        int group = 0;
    };
    std::vector<Flexible> flexible;
    /// World nodes the flexible widgets keep clear of, asked every frame; may be empty.
    std::function<std::vector<engine::NodeRef>()> worldObstacles;
    /// Window-pixel boxes of world places the flexible widgets keep clear of (where the cook
    /// walks and stands), asked with the obstacles; may be empty.
    std::function<std::vector<engine::Rect>()> worldAreas;
    /// World labels that give way to the widgets: hidden while a widget covers them.
    std::vector<engine::NodeRef> yielding;

    /// Places the flexible widgets when the canvas size or scale differs from the last
    /// arrangement, when a widget of their panels is shown or hidden, or when a world obstacle
    /// has come under one that was clear of it (looked at every `LookEvery` while one is shown).
    void LateUpdate() override;
    /// Places them now.
    void Arrange();

    /// Window-pixel box around the node and its active descendants that draw something, at
    /// their current scale (a widget shrunk to nothing has none); empty for an inactive node.
    static engine::Rect Footprint(engine::Node& node);
    /// The footprint the node would have at full scale (the action button shrinks away when no
    /// action is offered, but its place stays taken).
    static engine::Rect FullFootprint(engine::Node& node);
    /// Window-pixel box of the world text and sprites on the node and its active descendants,
    /// as the camera that draws them shows them; empty for an inactive node. Disabled texts and
    /// sprites count only `evenHidden`.
    static engine::Rect WorldFootprint(engine::Node& node, bool evenHidden = false);
    static bool Overlap(const engine::Rect& a, const engine::Rect& b, float gap = 0);

private:
    /// What an arrangement depends on besides the world: the canvas and which widgets show.
    struct Shape {
        engine::Vec2 canvas;
        float scale = 0;
        std::vector<bool> shown;
        bool operator==(const Shape&) const = default;
    };
    Shape CurrentShape() const;
    /// Whether the shape differs from the arranged one; asked again only after a scene change.
    bool ShapeChanged();
    /// The parents of the flexible widgets, each once, in their order.
    void Panels(std::vector<const engine::Node*>& out) const;
    /// Whether the node is one of the flexible widgets.
    bool Moves(const engine::Node* node) const;
    bool PlacedLater(const engine::Node* node, std::size_t index) const;
    bool AnyShown() const;
    /// Places `flexible[first, end)`, one widget or one group; returns the end.
    std::size_t ArrangeFrom(std::size_t first, const std::vector<engine::Rect>& obstacles);
    /// Whether `flexible[first, end)` stand on screen, apart and clear of `obstacles` as placed.
    bool Clear(std::size_t first, std::size_t end, const std::vector<engine::Rect>& others,
               const std::vector<engine::Rect>& obstacles) const;
    std::vector<engine::Rect> ObstacleBoxes() const;
    /// Shows each yielding label that no widget covers, hides the others.
    void Yield();
    /// Per flexible widget, whether one of `obstacles` lies under where it was placed.
    std::vector<bool> Covered(const std::vector<engine::Rect>& obstacles) const;

    Shape arrangedFor;
    /// During Arrange, the full footprints of the widgets that do not move, as found.
    std::vector<std::pair<const engine::Node*, engine::Rect>> standing;
    std::vector<engine::Rect> placed;
    std::vector<bool> coveredWhenPlaced;
    double nextLook = 0;

    WidgetFootprints footprints;
    std::vector<const engine::Node*> shapePanels, panelsNow;
    std::uint64_t shapeRevision = 0;
    bool shapeValid = false;
};
