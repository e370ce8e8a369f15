#include "fishing/FishTemplates.h"

#include <fmt/format.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fishing/Debris.h"
#include "fishing/FishMove.h"
#include "scenes/SceneryLayout.h"
#include "tables/ConfigTables.h"
#include "tables/GameConfig.h"
#include "ui/TemplateParts.h"

namespace {

// Bottom dwellers and drifters that should crawl rather than dart.
const std::set<std::string> SlowSwimmers = {"shrimp",  "crab",         "lobster",           "jellyfish",
                                            "octopus", "blue_lobster", "crimson_jellyfish", "kraken"};

float FishSpeed(const IFishConfig& fish) {
    // Larger fish cruise a little faster, as a player expects of a shark next to a sardine.
    const float speed = 1.6f + 0.4f * fish.size;
    return SlowSwimmers.contains(fish.name) ? speed * 0.6f : speed;
}

constexpr float DebrisSpeed = 0.8f;
// Share of the picture that the body covers; the rest is the emoji's transparent margin.
constexpr engine::Vec2 BodyShare{0.8f, 0.5f};
// Size of the box when the picture is missing (a 256-pixel picture at 100 pixels per unit).
constexpr engine::Vec2 FallbackPicture{2.56f, 2.56f};

// Layer of fish and debris.
constexpr int FishLayer = 9;

void Build(engine::Node& root, const IFishConfig& fish, LazyPicture& picture) {
    root.SetTag("Fish");
    root.SetLayer(FishLayer);
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(picture.Get());
    renderer.SetSortingLayer(SceneryLayout::Actors);

    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    // A darting fish is swept along its path too: it meets the hook between two frames as
    // surely as the hook meets it.
    body.SetCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    auto& shape = root.AddComponent<engine::BoxCollider2D>();
    shape.SetIsTrigger(true);
    const engine::Vec2 drawn = renderer.GetSprite() ? renderer.GetSprite()->Size() : FallbackPicture;
    shape.SetSize({drawn.x * BodyShare.x, drawn.y * BodyShare.y});

    FishBase* behaviour = nullptr;
    if (fish.type == static_cast<int>(GameConfig::FishType::Debris)) {
        auto& debris = root.AddComponent<Debris>();
        debris.speed = DebrisSpeed;
        behaviour = &debris;
    } else {
        auto& move = root.AddComponent<FishMove>();
        move.speed = FishSpeed(fish);
        behaviour = &move;
    }
    behaviour->spriteRenderer = &renderer;
    behaviour->fishCollider = &shape;
}

}  // namespace

void RegisterFishTemplates(const std::vector<IFishConfig>& species) {
    // Swimmers only care about walls and the hook; a shoal brushing past itself is noise.
    engine::LayerMask::SetLayerName(FishLayer, "Fish");
    engine::Physics2D::IgnoreLayerCollision(FishLayer, FishLayer);
    for (const IFishConfig& fish : species) {
        if (fish.type != static_cast<int>(GameConfig::FishType::Fish) &&
            fish.type != static_cast<int>(GameConfig::FishType::Debris))
            continue;
        auto picture =
            std::make_shared<LazyPicture>(LazyPicture{.key = fmt::format("Image/fish/{}/{}", fish.type, fish.id)});
        engine::Prefabs::Register(fmt::format("prefab/fishswim/{}/{}", fish.type, fish.id),
                                  [fish, picture](engine::Node& root) { Build(root, fish, *picture); });
    }
}

void RegisterFishTemplates() {
    if (auto species = ReadTemplateTable("csv/FishConfig", ParseFishConfig, "鱼")) RegisterFishTemplates(*species);
}
