#pragma once
// The widget gallery (`--scene gallery`): every widget kind working, a grid of every picture
// under the assets' Image folder, rich text, the grey and colour looks of one picture, and a
// button per sound under Audio. A living reference for the look and for the toolkit.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace engine {

/// The pictures and colours the gallery's widgets are drawn with: resource keys of the game's art.
struct GallerySkin {
    std::string panel;  ///< sliced panel behind each column
    SliceBorder panelBorder{};
    std::string primaryButton;    ///< sliced
    std::string secondaryButton;  ///< sliced
    std::string holdArrow;
    std::string sliderTrack;
    std::string sliderKnob;
    std::string barFrame;  ///< sliced
    SliceBorder barBorder{};
    std::string horizontalFill;
    std::string verticalFill;
    std::string radialFill;
    Color ink;  ///< outline of button captions
    Color background;
};

/// The game's own content in the gallery, so the toolkit names none of it.
struct GallerySamples {
    /// Resource key of the picture shown in colour and in grey.
    std::string picture;
    /// Rich text in the game's colours.
    std::string richText;
    /// Resource key of the texture whose UV rectangle scrolls, and the rectangle it starts at.
    std::string scrollingTexture;
    Rect scrollingUv{0, 0, 1, 1};
    GallerySkin skin;
};

void BuildGalleryScene(Scene& scene, const GallerySamples& samples);

}  // namespace engine
