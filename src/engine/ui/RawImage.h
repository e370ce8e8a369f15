#pragma once
// A texture on a widget rectangle through a UV rectangle (fractions of the texture, origin at
// its bottom-left). UVs outside 0..1 repeat the texture, so scrolling the rectangle's position
// scrolls a seamless background.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }
    /// x, y: offset; w, h: share of the texture shown across the widget.
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { uvRect = value; }

    void Draw(const WidgetDraw& d) override;

private:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
