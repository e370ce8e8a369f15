#pragma once
// Bubbles that rise through the upper water and pop at the surface, over and over; and the
// burst of bubbles where a catch was struck.
#include "engine/core/Math.h"

namespace engine {
class Node;
}

/// A "Bubbles" child of `scenery` with a loose shoal of bubbles near the fishing spot.
void BuildBubbles(engine::Node& scenery);
/// A ring of bubbles bursting out from the world point `at` and rising as they fade, under
/// `parent`; gone after a second. Draws nothing at random, so a cast plays out the same.
void BurstBubbles(engine::Node& parent, engine::Vec3 at);
