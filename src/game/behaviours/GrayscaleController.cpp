/*
 * Makes the image's private material copy once, at Awake or at an earlier SetGrayscale, and writes
 * the clamped grey amount to that copy alone.
 */
#include "behaviours/GrayscaleController.h"

void GrayscaleController::Awake() { TakeCopy(); }

void GrayscaleController::SetGrayscale(float scale) {
    TakeCopy();
    if (_material) _material->SetFloat(engine::Material::GrayscaleProperty, engine::Clamp01(scale));
}

void GrayscaleController::TakeCopy() {
    if (_material || !material) return;
    _material = std::make_shared<engine::Material>(*material);
    if (auto* widget = image.Get()) widget->SetMaterial(_material);
}
