#pragma once
// A sprite on a widget rectangle: stretched (Simple), nine-sliced for panels (Sliced: the
// corners keep their pixel size, edges and centre stretch), or partly shown by a fill amount
// (Filled: horizontal, vertical or radial, for bars and timers). Without a sprite it is a plain
// rectangle of its colour.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Borders of a nine-slice in sprite pixels.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    ImageType Type() const { return type; }
    void SetType(ImageType value) { type = value; }

    /// Nine-slice borders, sprite pixels; drawn at one canvas unit per sprite pixel.
    SliceBorder Border() const { return border; }
    void SetBorder(SliceBorder value) { border = value; }

    FillMethod Method() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value; }
    /// Share shown, in [0, 1].
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }

    /// Keeps the sprite's aspect inside the rectangle (Simple and Filled).
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    void Draw(const WidgetDraw& d) override;

private:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    SliceBorder border;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

}  // namespace engine
