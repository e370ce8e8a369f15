#pragma once
// Scrolls a raw image's texture (a seamless background behind widgets) by moving the position
// of its UV rectangle; the rectangle's size stays as the layout set it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/RawImage.h"

class RawUVAnim : public engine::Component {
public:
    engine::ComponentRef<engine::RawImage> img;
    /// UV units (shares of the texture) per second of scaled time.
    engine::Vec2 speed{0, 0};
    /// The current UV position, each coordinate in [-1, 1].
    engine::Vec2 uvOffset{0, 0};

    void LateUpdate() override;
};
