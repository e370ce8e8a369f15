#pragma once
// Builds a row of star pictures with its Stars component (album cards and popups, the catch
// result's rows).
#include "engine/core/Math.h"

namespace engine {
class Node;
}
class Stars;

/// A child "star" of `parent`, anchored (and pivoted) at `anchor` with `offset`, holding `slots`
/// stars of `size` canvas units side by side ("star_0" …), each greyable.
Stars& BuildStarRow(engine::Node& parent, engine::Vec2 anchor, engine::Vec2 offset, float size, int slots = 5);
