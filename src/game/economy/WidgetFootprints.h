#pragma once
// What the widgets of the HUD's panels cover on screen, one box per child of each panel, as
// HudLayout::Footprint finds them, kept from look to look and measured again only where
// something may have changed. Nodes the widget passes have placed count their changes (see
// engine/core/SceneRevision.h): while the pointer's count stands only the nodes whose moves
// count as drawing changes are looked at (a drawing pass that drops a node's pointer mark makes
// it look again); after a change each widget is compared node by node
// with what was measured (placement, settings, components, children) and only a widget that
// differs, or holds a layout that arranges its children, is measured again.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/WidgetPlacement.h"

namespace engine {
class Component;
class Node;
class RectTransform;
}  // namespace engine

class WidgetFootprints {
public:
    /// Every child of each panel, in order; empty where hidden.
    const std::vector<engine::Rect>& Of(const std::vector<const engine::Node*>& panels);
    /// Marks the panel, everything above it (whose showing, hiding and moves move it) and its
    /// children (whose showing, hiding, coming and going change the shape) as placed, so their
    /// changes count; where no pass has placed them, as taking the pointer: the cautious kind.
    static void Watch(engine::Node& panel);
    /// Adds to `box` the window-pixel boxes of the active node, placed at `placed`, and of its
    /// active descendants that draw something, each placed from its parent on the way down.
    static void Collect(engine::Node& node, const engine::WidgetPlacement& placed, engine::Rect& box);
    /// The box around both; an empty one adds nothing.
    static engine::Rect Union(const engine::Rect& a, const engine::Rect& b);

    /// A measured node whose moves count as drawing changes only, as it stood then.
    struct Still {
        const engine::Node* node;
        engine::Vec3 position, euler, scale;
        bool Holds() const;
    };
    /// A measured node as it stood: what placing it reads.
    struct Seen {
        const engine::Node* node = nullptr;
        bool active = false;  // below an inactive node nothing was seen
        engine::Vec3 position, euler, scale;
        const engine::RectTransform* rect = nullptr;
        engine::Vec2 anchorMin, anchorMax, pivot, sizeDelta;
        std::size_t children = 0, components = 0;
    };
    /// One child of a panel as measured.
    struct Measured {
        std::vector<Still> still;
        std::vector<Seen> seen;
        /// The components of each active seen node, in order, and whether each was destroyed.
        std::vector<std::pair<const engine::Component*, bool>> parts;
        /// A layout in it places its children: measured again after every change.
        bool arranged = false;
        void Clear();
    };

private:
    struct Panel {
        const engine::Node* node = nullptr;
        std::optional<engine::WidgetPlacement> at;  // none while hidden
        bool arranges = false;
    };
    void Measure(engine::Node& child, const Panel& panel, std::size_t index);
    /// Places the panels, watching them; true when every placement is the one measured from.
    bool PlacePanels();
    bool MeasuredFor(const std::vector<const engine::Node*>& panels, std::size_t count) const;

    std::vector<Panel> placed;
    std::vector<Still> above;  // the panels and what is above them
    std::vector<Measured> measured;
    std::vector<engine::Rect> boxes;
    engine::Vec2 canvas;
    float scale = 0;
    std::uint64_t revision = 0;
    std::uint64_t dropped = 0;  // CanvasWalk::PointerMarksDropped() when measured
    bool valid = false;
};
