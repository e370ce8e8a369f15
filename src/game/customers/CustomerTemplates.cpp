/*
 * Registers the builders behind the template keys that CustomerManager loads: one per customer id,
 * four foods and the payment coins. Registration only stores a function and a shared picture
 * holder; the nodes are made when a template is instantiated. A customer without a picture gets no
 * template, which is how CustomerManager learns to leave it out. Sorting orders stack the scene
 * from the rock (18) through figure, name and bar up to food (40) and coins (41 and up).
 */
#include "customers/CustomerTemplates.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "customers/BarnacleModels.h"
#include "customers/Customer.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"
#include "localization/LocalRefresh.h"
#include "scenes/SceneryLayout.h"
#include "tables/ConfigTables.h"
#include "ui/TemplateParts.h"

namespace {

using engine::Vec2;
using engine::Vec3;
namespace L = SceneryLayout;

// World units, from the template's root at the sea surface beside the counter.
constexpr Vec2 FigureSize{3.0f, 3.0f};
// With a height of 3 the figure spans 0.6 to 3.6, and the rock reaches up to 1.4, so the figure's
// lower part overlaps the rock and is drawn in front of it.
constexpr Vec3 FigureCentre{0, 2.1f, 0};
constexpr Vec2 RockSize{3.6f, 1.8f};
// High enough that the rock's top clears the waves in front of it.
constexpr Vec3 RockCentre{0, 0.5f, 0};
// The mouth, roughly, of a figure of FigureSize.
constexpr Vec3 FeedPoint{-0.35f, 2.35f, 0};
constexpr Vec3 NamePoint{0, 4.2f, 0};
constexpr Vec3 BarPoint{0, 3.7f, 0};
constexpr Vec2 BarSize{2.2f, 0.24f};
constexpr Vec2 FoodSize{1.3f, 1.3f};
constexpr float CoinSize = 0.55f;
constexpr float CoinSpread = 0.35f;
// One full flip, there and back; the tween below uses half of it for each direction.
constexpr float CoinSpinSeconds = 0.6f;
constexpr engine::Color Brown = engine::Color::Hex(0x4A2C12);

// Everything goes on the same layer, so `order` alone decides what covers what. The renderer is
// returned so that callers can place its node.
engine::SpriteRenderer& Picture(engine::Node& node, const std::shared_ptr<engine::Sprite>& sprite, Vec2 size,
                                int order) {
    auto& renderer = node.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    renderer.SetSortingLayer(L::Actors);
    renderer.SetSortingOrder(order);
    return renderer;
}

// Shared by the figures built from one template. `figure` has no default key, so it must be given
// one before the first build.
struct CustomerArt {
    LazyPicture figure;
    LazyPicture rock{.key = "Image/customer/rock"};
    LazyPicture frame{.key = "Image/ui/bar_frame"};
    LazyPicture fill{.key = "Image/ui/bar_fill_green"};
};

engine::WorldText& NameLine(engine::Node& root) {
    engine::Node& node = root.CreateChild("textName");
    node.SetLocalPosition(NamePoint);
    auto& label = node.AddComponent<engine::WorldText>();
    engine::TextStyle style;
    style.size = 40;
    style.outline = 4;
    style.outlineColor = Brown;
    label.SetStyle(style);
    label.SetPixelsPerUnit(90);
    label.SetSortingLayer(L::Actors);
    label.SetSortingOrder(30);
    return label;
}

// The fill hangs under the frame because other code finds the frame as the parent of
// Customer::progress. The extra 0.12 leaves a border of 0.06 on each side.
engine::SpriteRenderer& HungerBar(engine::Node& root, CustomerArt& art) {
    engine::Node& frame = root.CreateChild("progressFrame");
    frame.SetLocalPosition(BarPoint);
    Picture(frame, art.frame.Get(), {BarSize.x + 0.12f, BarSize.y + 0.12f}, 30);
    engine::Node& fill = frame.CreateChild("progress");
    return Picture(fill, art.fill.Get(), BarSize, 31);
}

// The rock and figure pictures sit in child nodes that carry the offset. The nodes handed to
// Customer therefore rest at the root's origin and can be moved without knowing where the picture
// is drawn.
void BuildCustomer(engine::Node& root, CustomerArt& art) {
    engine::Node& rock = root.CreateChild("rock");
    Picture(rock.CreateChild("picture"), art.rock.Get(), RockSize, 18).GetNode().SetLocalPosition(RockCentre);
    engine::Node& figure = root.CreateChild("customer");
    Picture(figure.CreateChild("picture"), art.figure.Get(), FigureSize, 20).GetNode().SetLocalPosition(FigureCentre);
    engine::Node& feed = root.CreateChild("feedPos");
    feed.SetLocalPosition(FeedPoint);
    auto& name = NameLine(root);
    auto& bar = HungerBar(root, art);

    auto& customer = root.AddComponent<Customer>();
    customer.feedPos = feed.Ref();
    customer.customer = figure.Ref();
    customer.rock = rock.Ref();
    customer.textName = RefTo(name);
    // The callback holds the Customer by reference, so it is tied to the name's node, which lives
    // under the same root.
    OnLanguageChange(name.GetNode(), [&customer] { customer.RefreshLanguage(); });
    customer.progress = RefTo(bar);
    // Must equal the size the fill was built with, since Customer scales the bar from it; its own
    // default is smaller.
    customer.barSize = BarSize;
}

// The tiers must cover what CustomerManager::LoadFood returns. The tumble lasts 0.6 seconds, the
// same as ThrowSeconds, so a piece makes one full turn in flight.
void RegisterFood() {
    for (int tier = 1; tier <= 4; ++tier) {
        auto picture = std::make_shared<LazyPicture>(LazyPicture{.key = fmt::format("Image/food/food_{}", tier)});
        engine::Prefabs::Register(fmt::format("prefab/other/food_{}", tier), [picture](engine::Node& root) {
            Picture(root, picture->Get(), FoodSize, 40);
            // A tumble in the air reads as a throw.
            engine::Tweens::Rotate(root, {0, 0, 360}, 0.6f, engine::RotateMode::FastBeyond360, engine::Space::Local)
                .SetEase(engine::Ease::Linear)
                .SetUpdate(true);
        });
    }
}

void RegisterMoney() {
    auto coin = std::make_shared<LazyPicture>(LazyPicture{.key = "Image/effect/coin"});
    engine::Prefabs::Register("prefab/other/money", [coin](engine::Node& root) {
        for (int i = 0; i < CoinsPerPayment; ++i) {
            engine::Node& node = root.CreateChild(fmt::format("coin_{}", i));
            // Spreads the coins evenly on a circle: coin 0 sits at (0.35, 0) and the others follow
            // at equal angles.
            const float angle = static_cast<float>(i) * 6.2831853f / CoinsPerPayment;
            node.SetLocalPosition({std::cos(angle) * CoinSpread, std::sin(angle) * CoinSpread, 0});
            // Giving each coin its own order fixes which one lies on top where they overlap.
            Picture(node, coin->Get(), {CoinSize, CoinSize}, 41 + i);
            // Each coin flips on its own beat, so the handful twinkles as it flies.
            engine::Tweens::Scale(node, {0.25f, 1, 1}, CoinSpinSeconds / 2)
                .SetDelay(0.05f * static_cast<float>(i))
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutSine)
                .SetUpdate(true);
        }
    });
}

}  // namespace

void RegisterCustomerTemplates(const std::vector<ICustomerConfig>& customers) {
    std::set<int> ids;
    for (const ICustomerConfig& c : customers) {
        // The template depends on the id alone, so a repeated id is skipped and the first record's
        // template serves it.
        if (!ids.insert(c.id).second) continue;
        const std::string key = fmt::format("Image/customer/{}", c.id);
        if (engine::Resources::Find(key, {".png"}).empty()) {
            engine::Log::Error("顾客{}没有图片 {}，不会出现", c.id, key);
            continue;
        }
        // A separate holder per customer, kept alive by the builder that captures it.
        auto art = std::make_shared<CustomerArt>();
        art->figure.key = key;
        engine::Prefabs::Register(fmt::format("prefab/customer/{}", c.id),
                                  [art](engine::Node& root) { BuildCustomer(root, *art); });
    }
    RegisterBarnacleModels(customers);
    RegisterFood();
    RegisterMoney();
}

// If the table cannot be read, food and coins are still registered but no customers are. The early
// return matters because the overload has already registered both.
void RegisterCustomerTemplates() {
    if (auto customers = ReadTemplateTable("csv/CustomerConfig", ParseCustomerConfig, "顾客")) {
        RegisterCustomerTemplates(*customers);
        return;
    }
    RegisterFood();
    RegisterMoney();
}
