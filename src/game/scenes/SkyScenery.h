#pragma once
// The sky behind the deck and the sea surface: sky tiles, and the rows of waves at y = 0 in
// front of and behind the boat's hull.
namespace engine {
class Node;
}

/// Adds "Sky" and "Sea" under `scenery`.
void BuildSkyScenery(engine::Node& scenery);
