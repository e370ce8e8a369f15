#pragma once
// Builds the inventory popup as the main scene lays it out.
namespace engine {
class Node;
}

/// "InventoryView" under `canvas` (a node with a Canvas, or below one), content hidden: the
/// title "titleLabel", the columns "left" and "right" (entries "leftItem_0" …, "rightItem_0" …,
/// each with "countLabel" and "icon") and the close button "Hide". Ready when this returns.
engine::Node& BuildInventoryView(engine::Node& canvas);
