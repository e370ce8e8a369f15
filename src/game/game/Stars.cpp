/*
 * Shows the first `count` stars of a row and greys or colours each through a material of its own.
 */
#include "game/Stars.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace {

// A private copy each time: the picture may share its material with every other star.
void SetGrayscale(engine::Node& star, float scale) {
    auto* picture = star.GetComponent<engine::Graphic>();
    if (!picture) return;
    const auto& shared = picture->GetMaterial();
    // Copying keeps the shared material's other properties; a picture without a material gets a
    // new one.
    auto own = shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>("Grayscale");
    own->SetFloat(engine::Material::GrayscaleProperty, scale);
    picture->SetMaterial(std::move(own));
}

}  // namespace

void Stars::SetStar(int count, bool locked) {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        engine::Node* star = stars[i].Get();
        if (!star) continue;
        SetGrayscale(*star, locked ? 1.0f : 0.0f);
        // With five stars and a count of 3, indices 0 to 2 show; zero or less hides all.
        star->SetActive(i < count);
    }
}
