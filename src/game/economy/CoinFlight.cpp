/*
 * Flies an amount of money to the counter as coins, each carrying a share. Hold adds to held, Fly
 * splits an amount of it over new coins, Update moves them, and Land takes each share off held and
 * raises refresh_money. Hold has to come before Fly, which sends no more than held.
 */
#include "economy/CoinFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetLayout.h"
#include "services/EventKeys.h"
#include "services/EventManager.h"
#include "services/GameCalls.h"
#include "ui/UiKit.h"

namespace {

// Canvas units the path bows up and out, so the coins arc rather than slide.
constexpr float Bow = 220;
// Canvas units around the source the coins start from.
constexpr float Spill = 36;

engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return a + (b - a) * t; }

}  // namespace

void CoinFlight::Awake() { Publish(); }

int CoinFlight::HeldMoney() { return Instance ? Instance->held : 0; }

void CoinFlight::Hold(int amount) {
    if (Instance && amount > 0) Instance->held += amount;
}

engine::Vec2 CoinFlight::Landing() const {
    const engine::Node* counter = target.Get();
    const auto at = counter ? engine::WidgetLayout::ScreenCenter(*counter) : std::nullopt;
    const engine::Vec2 size = engine::Canvas::Size();
    // Without a counter, or when its screen position is unknown, coins land 160 units from the
    // left edge and 70 below the top.
    return at ? engine::Canvas::ScreenToCanvas(*at) : engine::Vec2{160, size.y - 70};
}

void CoinFlight::Fly(const std::vector<engine::Vec2>& from, int amount) {
    // With 30 held, a request for 50 flies 30; zero or a negative amount flies nothing. Hold and
    // Land keep held at 0 or above, as the clamp requires.
    amount = std::clamp(amount, 0, held);
    if (amount == 0) return;
    // Never more coins than units of money, so each share is at least 1.
    const int count = std::min(MaxCoins, amount);
    const engine::Vec2 end = Landing();
    const engine::Vec2 centre = engine::Canvas::Size() * 0.5f;
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 origin =
            from.empty() ? centre : engine::Canvas::ScreenToCanvas(from[static_cast<std::size_t>(i) % from.size()]);
        // Spilled around the source on a golden-angle spiral, so no two coins start together.
        const float turn = 2.4f * static_cast<float>(i);
        const engine::Vec2 start = origin + engine::Vec2{std::cos(turn), std::sin(turn)} * Spill;
        // Every coin bows a little differently, so a handful reads as a spray.
        const float spread = static_cast<float>(i % 3 - 1) * 60;
        // The spread runs through -60, 0 and 60, which lifts the bend by 190, 220 and 250.
        const engine::Vec2 bend = Lerp(start, end, 0.35f) + engine::Vec2{spread, Bow + spread * 0.5f};
        engine::Node& coin = UiKit::Box(GetNode(), "coin", {0, 0}, {CoinSize, CoinSize}, start);
        coin.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
        UiKit::Picture(coin, "Image/ui/coin").SetRaycastTarget(false);
        coin.SetActive(false);
        // The shares add up to the amount; the last coin carries the remainder.
        const int share = i + 1 < count ? amount / count : amount - (count - 1) * (amount / count);
        // The negative age makes each coin wait one Stagger longer than the one before. As for
        // shares, 17 over five coins would be 3, 3, 3, 3 and 5.
        coins.push_back({coin.Ref(), start, bend, end, -Stagger * static_cast<float>(i), share});
    }
}

void CoinFlight::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    // Landing raises an event, and a listener that calls Fly would grow coins during the loop.
    // Landed coins are therefore copied, erased from the list, and only then handed to Land.
    std::vector<Coin> landed;
    for (Coin& c : coins) {
        c.age += dt;
        const float t = std::clamp(c.age / FlightSeconds, 0.0f, 1.0f);
        if (engine::Node* node = c.node.Get()) {
            node->SetActive(c.age >= 0);
            // Quadratic arc, easing in: slow off the panel, fast into the counter.
            const float s = t * t;
            const engine::Vec2 at = Lerp(Lerp(c.start, c.bend, s), Lerp(c.bend, c.end, s), s);
            if (auto* rect = node->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
            const float size = 1.0f - 0.35f * s;
            node->SetLocalScale({size, size, 1});
        }
        // Outside the node check, so a coin whose node is gone still lands and releases its share.
        if (t >= 1) landed.push_back(c);
    }
    std::erase_if(coins, [](const Coin& c) { return c.age >= FlightSeconds; });
    for (const Coin& c : landed) Land(c);
}

void CoinFlight::Land(const Coin& coin) {
    // Lowered before the event, so listeners that read HeldMoney see the new value.
    held = std::max(0, held - coin.share);
    if (engine::Node* node = coin.node.Get()) engine::World::Get().Destroy(*node);
    GameCalls::Sound("CoinClink");
    EventManager::Single().InvokeEvent(EventKeys::refresh_money);
}

CoinFlight& BuildCoinFlight(engine::Scene* scene, engine::Node* counter) {
    // Without a scene the root is made directly in the world; without a counter Landing uses its
    // fixed point.
    engine::Node& root = scene ? scene->CreateRoot("CoinFlight") : engine::World::Get().CreateNode("CoinFlight");
    root.AddComponent<engine::Canvas>().SetSortOrder(CoinFlight::SortOrder);
    auto& flight = root.AddComponent<CoinFlight>();
    if (counter) flight.target = counter->Ref();
    return flight;
}
