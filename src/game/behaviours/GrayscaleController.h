#pragma once
// Greys out an image by degrees (locked reward steps, stars not yet earned) through a private
// copy of a grayscale material, so greying one image leaves the others sharing it alone.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

class GrayscaleController : public engine::Component {
public:
    engine::ComponentRef<engine::Image> image;
    /// The grayscale material set by the layout (any engine Material: every widget material
    /// blends to grey by "_Grayscale"). Without one, SetGrayscale does nothing.
    std::shared_ptr<engine::Material> material;
    /// The private copy that `image` uses; made from `material` when the object is created.
    std::shared_ptr<engine::Material> _material;

    void Awake() override;

    /// "_Grayscale" of the copy = `scale` clamped to [0, 1]: 0 full colour, 1 fully grey.
    /// Also valid on a controller still being built (before its Awake).
    void SetGrayscale(float scale);

private:
    void TakeCopy();
};
