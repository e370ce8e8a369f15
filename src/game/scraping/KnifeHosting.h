#pragma once
// The host side of the knife and the camera, the same on the scraping and the barnacle screen:
// making the knife of the player's level, keeping it under the pointer, framing a new model
// with the zoom slider locked meanwhile, and zooming with the mouse wheel.
#include "engine/core/NodeRef.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"

class KnifeMove;
class ScrapeWord;

namespace KnifeHosting {

/// Zoom slider units per wheel notch.
inline constexpr float WheelZoomStep = 0.1f;

/// The knife of GameData's knife level ("prefab/knife/knife_{record id}") under the space's
/// knifeParent, its config set; nullptr when the record or the template is missing (the
/// lookups log which).
KnifeMove* CreateKnife(const ScrapeWord& word);
/// Puts the knife's `trans` under the pointer as the space's camera sees it (z = 0).
void Follow(KnifeMove& knife, const ScrapeWord& word);
/// Tweens the camera's half-height to `size` over `seconds` of unscaled time with `slider`
/// locked; at the end the slider goes back to 1 and unlocks.
void Frame(engine::Camera& camera, const engine::ComponentRef<engine::Slider>& slider, float size, float seconds);
/// This frame's wheel on the zoom slider, while it takes input: up (away from the player) zooms
/// in, the same on both screens. The slider value scales the camera, so in is down.
void WheelZoom(engine::Slider* slider);

}  // namespace KnifeHosting
