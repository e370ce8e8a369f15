#pragma once
// The water column below the deck: x from -25 to +25 between two rock walls, from the surface
// down past the deepest fish. The water darkens band by band with depth; rocks jut in from the
// walls at several depths; a marker line every 10 m of depth below the rod tip.
//
// Nodes under "Scenery/Column": "Water/band_<i>", "WallLeft", "WallRight", "Rocks/rock_<i>",
// "Seabed" (each wall tagged "Wall" on the physics layer "Wall", with escape points
// "point_<i>" inside the column), "DepthLines/line_<metres>" (with labels "label_<i>"), "Light".
namespace engine {
class Node;
}

/// Adds "Column" under `scenery` and returns it.
engine::Node& BuildWaterColumnScenery(engine::Node& scenery);
