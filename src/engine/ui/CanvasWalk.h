#pragma once
// One pass over every active canvas, in drawing order: each visible widget with where it is,
// its groups' alpha, whether the pointer may stop at it and the clip of the masks above it.
// The pointer is tested against the list back to front, so what is drawn on top is hit first.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/WidgetPlacement.h"

namespace engine {

class Graphic;
class Node;

struct WidgetEntry {
    Graphic* graphic = nullptr;
    WidgetPlacement placement;
    float alpha = 1;
    /// Every opacity group above lets the pointer stop here.
    bool blocksRaycasts = true;
    /// Window-pixel clip of the masks above, if any.
    std::optional<Rect> clip;
};

class CanvasWalk {
public:
    /// Places every widget (running layout controllers) and lists the graphics in draw order.
    static std::vector<WidgetEntry> Collect();
    /// What Collect would list now. A list is reused while nothing it depends on has changed
    /// since a pass that itself changed nothing; valid until the next call.
    static const std::vector<WidgetEntry>& Current();
    /// A list whose entries that take the pointer are where Current would place them: it may
    /// keep older places of what takes no pointer, so it is for hit tests, never for drawing.
    static const std::vector<WidgetEntry>& ForHits();
    /// The node of the topmost graphic that takes the pointer at `windowPixels`, or nullptr.
    static Node* Raycast(const std::vector<WidgetEntry>& entries, Vec2 windowPixels);
    /// Counts the nodes a pass found to hold nothing that takes the pointer any more: their
    /// moves count as drawing changes from then on, and no longer in HitRevision. What was kept
    /// on the strength of HitRevision alone looks again when this count moves. Per world.
    static std::uint64_t PointerMarksDropped();
};

}  // namespace engine
