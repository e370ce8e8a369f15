#include "scraping/ScrapeTemplates.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "scraping/BreakEffect.h"
#include "scraping/FishTileItem.h"
#include "scraping/KnifeMove.h"
#include "scraping/ScrapeModels.h"
#include "scraping/ScrapeWord.h"
#include "tables/ConfigTables.h"
#include "ui/TemplateParts.h"

namespace {

constexpr engine::Color Wood = engine::Color::Hex(0x6B4226);
// World units.
constexpr float KnifePicture = 2.6f;
// The blade's edge under the finger: wide enough that a quick stroke meets every scale it
// passes from the left, tall enough to sweep a band of them.
constexpr engine::Vec2 BladeSize{0.7f, 1.3f};
constexpr float StreakSeconds = 0.12f;
constexpr engine::Color StreakHead{1, 1, 1, 0.75f};
constexpr float SpineLength = 1.0f;
constexpr float SpineWidth = 0.26f;
constexpr float SparkleSize = 0.42f;
constexpr float FlakeSize = 0.32f;
constexpr int Sparkles = 6;
// The knife and the pieces meet only each other: the scraping space lies far from the sea, and
// two pieces never touch (neither has a body), so the rule changes no contact. It spares the
// sea's swimmers and the knife each other's trees, and a piece switching on looks only at the
// knife, not through its neighbours.
constexpr int PieceLayer = 10;
constexpr int KnifeLayer = 11;

engine::SpriteRenderer& Picture(engine::Node& node, const std::shared_ptr<engine::Sprite>& sprite, engine::Vec2 size,
                                int order) {
    auto& renderer = node.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    renderer.SetSortingOrder(order);
    return renderer;
}

void BuildWord(engine::Node& root, LazyPicture& board, LazyPicture& pool) {
    auto& word = root.AddComponent<ScrapeWord>();
    engine::Node& eye = root.CreateChild("scrapeCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetDepth(5);  // over the boat's camera
    camera.SetBackgroundColor(Wood);
    word.scrapeCamera = engine::RefTo(camera);
    engine::Node& scrap = root.CreateChild("scrapObj");
    Picture(scrap, board.Get(), {1, 1}, ScrapeOrder::Scenery);
    word.scrapObj = scrap.Ref();
    engine::Node& help = root.CreateChild("helpObj");
    Picture(help, pool.Get(), {1, 1}, ScrapeOrder::Scenery);
    help.SetActive(false);
    word.helpObj = help.Ref();
    word.modelParent = root.CreateChild("modelParent").Ref();
    word.knifeParent = root.CreateChild("knifeParent").Ref();
}

void BuildKnife(engine::Node& root, LazyPicture& picture) {
    root.SetTag("Knife");
    root.SetLayer(KnifeLayer);
    // Moved by the finger alone: a kinematic body meets every piece and, unlike a weightless
    // dynamic one, leaves the physics step nothing to simulate while the knife is the only body.
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    body.SetGravityScale(0);
    body.SetCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    auto& blade = root.AddComponent<engine::BoxCollider2D>();
    blade.SetIsTrigger(true);
    blade.SetSize(BladeSize);
    // The blade (the picture's lower right) sits under the finger, the handle up and left.
    engine::Node& drawn = root.CreateChild("picture");
    drawn.SetLocalPosition({-KnifePicture * 0.22f, KnifePicture * 0.2f, 0});
    Picture(drawn, picture.Get(), {KnifePicture, KnifePicture}, ScrapeOrder::Knife);

    auto& streak = root.AddComponent<engine::TrailRenderer>();
    streak.SetTime(StreakSeconds);
    streak.SetWidth(0.45f, 0.0f);
    streak.SetColors(StreakHead, {1, 1, 1, 0});
    streak.SetSortingOrder(ScrapeOrder::Knife - 1);

    auto& knife = root.AddComponent<KnifeMove>();
    knife.trans = root.Ref();
}

FishTileItem& Piece(engine::Node& root, FishTileItem::FishType kind) {
    root.SetLayer(PieceLayer);
    auto& area = root.AddComponent<engine::BoxCollider2D>();
    area.SetIsTrigger(true);
    auto& piece = root.AddComponent<FishTileItem>();
    piece.fishType = kind;
    piece.myCollider = RefTo(area);
    return piece;
}

void BuildSpine(engine::Node& root, LazyPicture& picture) {
    auto& piece = Piece(root, FishTileItem::FishType::Urchin);
    auto* area = root.GetComponent<engine::BoxCollider2D>();
    area->SetSize({SpineWidth, SpineLength});
    area->SetOffset({0, SpineLength / 2});
    // Drawn from its base at the node, so the layout's outward turn points it away from the body.
    engine::Node& drawn = root.CreateChild("picture");
    drawn.SetLocalPosition({0, SpineLength / 2, 0});
    auto& sprite = Picture(drawn, picture.Get(), {SpineWidth, SpineLength}, ScrapeOrder::Spines);
    piece.spriteRenderer = engine::RefTo(sprite);
}

void BuildBurst(engine::Node& root, LazyPicture& sparkle, LazyPicture& flake) {
    auto& effect = root.AddComponent<BreakEffect>();
    effect.SetSortingOrder(ScrapeOrder::Effects);
    for (int i = 0; i < Sparkles; ++i) {
        const float angle = (static_cast<float>(i) + 0.5f) * 2 * engine::Pi / Sparkles;
        const float speed = i % 2 == 0 ? 2.6f : 1.7f;
        effect.particles.push_back(
            {sparkle.Get(), {SparkleSize, SparkleSize}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, {}, {}});
    }
    // The scale itself, knocked loose and tumbling away up the stroke.
    effect.particles.push_back({flake.Get(), {FlakeSize, FlakeSize}, {2.2f, 1.4f}, 540, {}, {}});
}

}  // namespace

void RegisterScrapeTemplates(const std::vector<IKnifeConfig>& knives) {
    engine::LayerMask::SetLayerName(PieceLayer, "ScrapePiece");
    engine::LayerMask::SetLayerName(KnifeLayer, "Knife");
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != KnifeLayer) engine::Physics2D::IgnoreLayerCollision(PieceLayer, layer);
        if (layer != PieceLayer) engine::Physics2D::IgnoreLayerCollision(KnifeLayer, layer);
    }
    auto board = std::make_shared<LazyPicture>(LazyPicture{.key = "Image/scene/board"});
    auto pool = std::make_shared<LazyPicture>(LazyPicture{.key = "Image/scene/rock_pool"});
    engine::Prefabs::Register(ScrapeKeys::Word, [board, pool](engine::Node& root) { BuildWord(root, *board, *pool); });

    // A scale's trigger is off until its start-up delay is over. Switched on with the map, it
    // was built and dropped again at the piece's start: a new model comes in far below the
    // board, out of the knife's reach, so that shape never met anything.
    engine::Prefabs::Register(ScrapeKeys::Scale, [](engine::Node& root) {
        Piece(root, FishTileItem::FishType::Scale).myCollider->SetEnabled(false);
    });
    engine::Prefabs::Register(ScrapeKeys::Barnacle,
                              [](engine::Node& root) { Piece(root, FishTileItem::FishType::Barnacle); });
    auto spine = std::make_shared<LazyPicture>(LazyPicture{.key = "Image/scale/spine"});
    engine::Prefabs::Register(ScrapeKeys::Spine, [spine](engine::Node& root) { BuildSpine(root, *spine); });
    auto sparkle = std::make_shared<LazyPicture>(LazyPicture{.key = "Image/effect/sparkle"});
    auto flake = std::make_shared<LazyPicture>(LazyPicture{.key = "Image/scale/round"});
    engine::Prefabs::Register(ScrapeKeys::Burst,
                              [sparkle, flake](engine::Node& root) { BuildBurst(root, *sparkle, *flake); });

    std::set<int> tiers;
    for (const IKnifeConfig& knife : knives) tiers.insert(knife.id);
    for (int id : tiers) {
        auto picture = std::make_shared<LazyPicture>(LazyPicture{.key = fmt::format("Image/knife/dao_{}", id)});
        engine::Prefabs::Register(fmt::format("prefab/knife/knife_{}", id),
                                  [picture](engine::Node& root) { BuildKnife(root, *picture); });
    }
}

void RegisterScrapeTemplates() {
    if (auto knives = ReadTemplateTable("csv/KnifeConfig", ParseKnifeConfig, "刮刀")) RegisterScrapeTemplates(*knives);
    if (auto species = ReadTemplateTable("csv/FishConfig", ParseFishConfig, "刮鳞模型")) RegisterScrapeModels(*species);
}
