#include "fishing/HookTemplates.h"

#include <fmt/format.h>

#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "fishing/Hook.h"
#include "scenes/SceneryLayout.h"
#include "tables/ConfigTables.h"
#include "ui/TemplateParts.h"

namespace {

// World units. The picture is drawn small beside fish of 2 to 6 units.
constexpr engine::Vec2 PictureSize{1.2f, 1.2f};
constexpr float ContactRadius = 0.45f;
// The probe reaches a little past the hook's point, so it halts before the shape meets rock.
constexpr engine::Vec3 RayPoint{0, -1.2f, 0};
constexpr float TrailSeconds = 0.6f;
constexpr engine::Color TrailHead{0.85f, 0.95f, 1.0f, 0.55f};
// Dark, so the line reads against both the pale sky and the bright water.
constexpr engine::Color LineColour{0.22f, 0.18f, 0.14f, 0.85f};
constexpr float LineWidth = 0.06f;

void Build(engine::Node& root, LazyPicture& picture) {
    // On a child of its own, so a blow can jolt the picture while the cast moves the hook.
    engine::Node& drawn = root.CreateChild("picture");
    auto& renderer = drawn.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(picture.Get());
    renderer.SetSize(PictureSize);
    renderer.SetSortingLayer(SceneryLayout::Actors);
    renderer.SetSortingOrder(10);

    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    // Swept along its path each frame, so a fish the hook passes through between two frames
    // still counts: a slow machine catches what a fast one does.
    body.SetCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    auto& shape = root.AddComponent<engine::CircleCollider2D>();
    shape.SetIsTrigger(true);
    shape.SetRadius(ContactRadius);

    auto& trail = root.AddComponent<engine::TrailRenderer>();
    trail.SetTime(TrailSeconds);
    trail.SetWidth(0.25f, 0.0f);
    trail.SetColors(TrailHead, {TrailHead.r, TrailHead.g, TrailHead.b, 0});
    trail.SetSortingLayer(SceneryLayout::Actors);

    auto& line = root.AddComponent<engine::LineRenderer>();
    line.SetUseWorldSpace(true);
    line.SetWidth(LineWidth, LineWidth);
    line.SetColors(LineColour, LineColour);
    line.SetSortingLayer(SceneryLayout::Actors);
    line.SetEnabled(false);

    auto& sound = root.AddComponent<engine::AudioSource>();
    sound.SetPlayOnAwake(false);
    sound.SetLoop(true);
    sound.SetRolloffMode(engine::AudioRolloffMode::Linear);

    engine::Node& ray = root.CreateChild("rayPoint");
    ray.SetLocalPosition(RayPoint);

    auto& hook = root.AddComponent<Hook>();
    hook.trans = root.Ref();
    hook.hookCollider = RefTo(shape);
    hook.hookTrail = RefTo(trail);
    hook.hookLine = RefTo(line);
    hook.rayPoint = ray.Ref();
    hook.picture = drawn.Ref();
    // Left empty on purpose: the reel-in takes the source on the hook's node.
}

}  // namespace

void RegisterHookTemplates(const std::vector<IHookConfig>& hooks) {
    std::set<int> tiers;
    for (const IHookConfig& hook : hooks) tiers.insert(hook.id);
    for (int id : tiers) {
        auto picture = std::make_shared<LazyPicture>(LazyPicture{.key = fmt::format("Image/hook/yugou_{}", id)});
        engine::Prefabs::Register(fmt::format("prefab/hook/hook_{}", id),
                                  [picture](engine::Node& root) { Build(root, *picture); });
    }
}

void RegisterHookTemplates() {
    if (auto hooks = ReadTemplateTable("csv/HookConfig", ParseHookConfig, "鱼钩")) RegisterHookTemplates(*hooks);
}
