#pragma once
// How a block of text looks. Sizes are pixels of the texture the text is rendered into.
#include "engine/core/Math.h"

namespace engine {

enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Middle, Bottom };

struct TextStyle {
    /// Font size in pixels.
    int size = 32;
    Color color = Color::White();
    TextAlignX alignX = TextAlignX::Center;
    TextAlignY alignY = TextAlignY::Middle;
    /// Honour <color=#RRGGBB>…</color> tags; otherwise tags are shown as written.
    bool richText = true;
    bool upperCase = false;
    /// Outline thickness in pixels (0: none).
    int outline = 0;
    Color outlineColor = Color::Black();
    /// Drop shadow offset in pixels (x right, y down); {0, 0}: none.
    Vec2 shadowOffset;
    Color shadowColor{0, 0, 0, 0.5f};
    /// Extra factor on the font's line height.
    float lineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
