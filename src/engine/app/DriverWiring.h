#pragma once
// Connects the headless driver to the presentation modules of this build.
#include "engine/driver/Driver.h"

namespace engine {

/// Hooks for the renderer that is open (screenshots, world labels, camera placement) and for
/// the input queue. Widgets answer before world objects.
DriverHooks MakeDriverHooks();

}  // namespace engine
