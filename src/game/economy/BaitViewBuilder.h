#pragma once
// Builds the bait panel as the main scene lays it out.
namespace engine {
class Node;
}

/// "BaitView" under `canvas` (a node with a Canvas, or below one), content hidden: the three
/// steps "part1" … "part3" along the bar whose fill is "fill", the watch button "btnConform"
/// and the close button "ClickClose". Ready when this returns.
engine::Node& BuildBaitView(engine::Node& canvas);
