#pragma once
// Bubbles that rise through the upper water and pop at the surface, over and over.
namespace engine {
class Node;
}

/// A "Bubbles" child of `scenery` with a loose shoal of bubbles near the fishing spot.
void BuildBubbles(engine::Node& scenery);
