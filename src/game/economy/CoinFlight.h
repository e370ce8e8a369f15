#pragma once
// Money paid on a popup flies to the money counter as coins: each coin clinks as it lands and
// the counter ticks up by the coin's share. The money itself is in the record (and saved) the
// moment it is paid; the counters only hold back what is still in the air.
//
// On a canvas of its own over the popups; coins move on unscaled time. A payer holds the amount
// before it adds the money (the counters refresh at once), then sends the coins.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"
#include "services/SceneSingleton.h"

namespace engine {
class Scene;
}

class CoinFlight : public SceneSingleton<CoinFlight> {
public:
    /// Over the popups (0), under the toasts.
    static constexpr int SortOrder = 10;
    /// Most coins in one payment; larger sums give each coin a larger share.
    static constexpr int MaxCoins = 8;
    static constexpr float FlightSeconds = 0.6f;
    /// Between two coins' take-offs.
    static constexpr float Stagger = 0.07f;
    static constexpr float CoinSize = 72;

    /// The money counter the coins land on.
    engine::NodeRef target;

    void Awake() override;
    void Update() override;

    /// Money in the record that the money counters do not show yet.
    static int HeldMoney();
    /// Keeps `amount` off the money counters until coins bring it; call before adding it.
    static void Hold(int amount);
    /// Coins from the window points `from` (taken in turn) to the counter, bringing `amount` of
    /// the held money between them. Without a point they start at the screen's centre.
    void Fly(const std::vector<engine::Vec2>& from, int amount);
    /// Coins still in the air.
    int Flying() const { return static_cast<int>(coins.size()); }

private:
    struct Coin {
        engine::NodeRef node;
        engine::Vec2 start, bend, end;
        float age;
        int share;
    };

    engine::Vec2 Landing() const;
    void Land(const Coin& coin);

    std::vector<Coin> coins;
    int held = 0;
};

/// The root "CoinFlight" of `scene` (of the world without one), its coins landing on `counter`
/// (the money counter).
CoinFlight& BuildCoinFlight(engine::Scene* scene, engine::Node* counter);
