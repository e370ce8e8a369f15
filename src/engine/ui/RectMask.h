#pragma once
// Clips everything below its node to the node's rectangle, for drawing and for the pointer: a
// list item scrolled out of its viewport can neither be seen nor pressed. Clipping uses the
// rectangle's window-pixel box, so a rotated mask clips to its bounding box.
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
