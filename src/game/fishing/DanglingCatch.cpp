#include "fishing/DanglingCatch.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "fishing/FishBase.h"
#include "fishing/Hook.h"
#include "startup/GameStatus.h"

namespace {

// Where the line's hook point is, below the hook's origin, in its own units.
constexpr engine::Vec3 HookPoint{0, -0.45f, 0};
// Share of a creature's picture height from its mouth to its middle: it hangs nose up.
constexpr float HangShare = 0.42f;
// Radians per second of the swing; later catches swing a beat apart.
constexpr float SwingRate = 5.0f;
constexpr float SlotPhase = 1.3f;
// Room between two hanging pictures, so neighbours read apart while they swing.
constexpr float SlotGap = 0.12f;
// Length of a creature whose picture is missing (a 256-pixel picture at 100 pixels per unit).
constexpr float FallbackLength = 2.56f;

}  // namespace

DanglingCatch* DanglingCatch::Hang(Hook& hook, const FishBase& fish) {
    const engine::SpriteRenderer* source = fish.spriteRenderer;
    if (!source) return nullptr;
    const int slot = Count(hook);
    const float scale = std::min(std::fabs(fish.GetNode().LossyScale().x), MaxScale);
    const std::shared_ptr<engine::Sprite>& sprite = source->GetSprite();
    engine::Node& pivot = hook.GetNode().CreateChild("catch");
    auto& hanging = pivot.AddComponent<DanglingCatch>();
    hanging.slot = slot;
    // Nose up, the picture is as wide as it is high; a missing one draws nothing to keep clear of.
    hanging.width = sprite ? sprite->Size().y * scale : 0.0f;
    pivot.SetLocalPosition(HookPoint + engine::Vec3{SideOffset(hook, hanging), 0, 0});

    engine::Node& picture = pivot.CreateChild("picture");
    auto& copy = picture.AddComponent<engine::SpriteRenderer>();
    copy.SetSprite(source->GetSprite());
    copy.SetFlipX(source->FlipX());
    copy.SetSortingLayer(source->SortingLayer());
    copy.SetSortingOrder(8);  // under the hook, which holds it
    picture.SetLocalScale({scale, scale, 1});
    // Nose up: the creature faces right in its own picture.
    picture.SetLocalEulerAngles({0, 0, 90});
    hanging.picture = picture.Ref();
    const float length = sprite ? sprite->Size().x : FallbackLength;
    hanging.hang = length * scale * HangShare;
    hanging.from = fish.GetNode().Position();
    picture.SetPosition(hanging.from);
    return &hanging;
}

// Side by side on the hook, alternating left and right of the point: the first in the middle,
// each later one just past the outermost picture on its side.
float DanglingCatch::SideOffset(const Hook& hook, const DanglingCatch& added) {
    if (added.slot == 0) return 0;
    const bool left = added.slot % 2 == 1;
    float edge = 0;
    for (const engine::Node* child : hook.GetNode().Children()) {
        const auto* other = child->GetComponent<DanglingCatch>();
        if (!other || other == &added) continue;
        const float x = child->LocalPosition().x - HookPoint.x;
        edge = left ? std::min(edge, x - other->width / 2) : std::max(edge, x + other->width / 2);
    }
    const float offset = SlotGap + added.width / 2;
    return left ? edge - offset : edge + offset;
}

int DanglingCatch::Count(const Hook& hook) {
    int count = 0;
    for (const engine::Node* child : hook.GetNode().Children())
        count += child->GetComponent<DanglingCatch>() != nullptr;
    return count;
}

void DanglingCatch::LateUpdate() {
    age += engine::Time::DeltaTime();
    const GameStatus* status = GameStatus::Instance;
    const float amplitude = status && status->isTakeBack ? ReelSwing : SinkSwing;
    // Hanging straight down whatever way the hook points, swinging about it.
    const float swing = amplitude * std::sin(age * SwingRate + SlotPhase * static_cast<float>(slot));
    GetNode().SetEulerAngles({0, 0, swing});
    engine::Node* node = picture.Get();
    if (!node) return;
    const engine::Vec3 rest{0, -hang, 0};
    if (age >= SnapSeconds) {
        node->SetLocalPosition(rest);
        return;
    }
    // Out-back snap from the strike to the hook.
    const float t = age / SnapSeconds;
    const float c = 1.70158f;
    const float e = 1 + (c + 1) * std::pow(t - 1, 3.0f) + c * std::pow(t - 1, 2.0f);
    const engine::Vec3 to = GetNode().TransformPoint(rest);
    node->SetPosition(from + (to - from) * e);
}
