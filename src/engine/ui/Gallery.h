#pragma once
// The widget gallery (`kelpmoor --scene gallery`): every widget kind working, a grid of every
// picture under the assets' Image folder, rich text, the grey and colour looks of one picture,
// and a button per sound under Audio. A living reference for the look and for the toolkit.
#include "engine/core/Scene.h"

namespace engine {

void BuildGalleryScene(Scene& scene);

}  // namespace engine
