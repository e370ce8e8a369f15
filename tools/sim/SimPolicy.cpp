#include "SimPolicy.h"

#include <fmt/format.h>

#include <cmath>

namespace {

bool Shown(const engine::Json& state, const char* view) {
    const auto& views = state.value("views", engine::Json::object());
    return views.value(view, false);
}

const engine::Json& Data(const engine::Json& state) {
    static const engine::Json empty = engine::Json::object();
    return state.contains("data") ? state["data"] : empty;
}

int Count(const engine::Json& state, const char* list) { return static_cast<int>(Data(state).value(list, engine::Json::array()).size()); }

// The deck spots and the action each offers on the main screen.
enum Spot { Fishing = 1, Scrape = 2, Feed = 3 };

// Walks the cook to `spot` (a tap on it, as a player would) until the main screen offers its
// action; the customer spot offers feeding or, for a customer in barnacles, help.
bool GoTo(SimSession& game, Spot spot) {
    static const char* const colliders[] = {"", "colliderFishing", "colliderScrape", "colliderFeed"};
    for (int i = 0; i < 60; ++i) {
        const int action = game.State()["main"].value("actionIndex", 0);
        if (action == spot || (spot == Feed && action == 4)) return true;
        if (i % 10 == 0) game.Do(fmt::format("click **/{}", colliders[spot]));
        game.Do("wait 0.1");
    }
    return false;
}

bool Press(SimSession& game, const std::string& path) { return game.Ok("click " + path); }

// One cast: at the rod, press the action button, sweep the hook across the column while it
// sinks, then close the catch result. False when the game refused the cast.
bool Cast(SimSession& game, SimTotals& totals) {
    if (!GoTo(game, Fishing)) return false;
    Press(game, "MainView/mainPanel/action");
    bool started = false;
    for (int i = 0; i < 10 && !started; ++i) {
        game.Do("wait 0.1");
        started = game.State()["status"].value("isFishing", false);
    }
    if (!started) return false;
    ++totals.casts;
    // The arrows turn the hook (200 degrees a second while held): short presses keep it heading
    // down at a slant, sweeping from wall to wall through the fish.
    constexpr double TurnSpeed = 200, Slant = 35, Edge = 18;
    double heading = 0;  // degrees from straight down, positive to the right
    double target = Slant;
    for (int i = 0; i < 600; ++i) {
        const engine::Json state = game.State();
        if (Shown(state, "ResultView") || !state["status"].value("isFishing", false)) break;
        const engine::Json& hook = state["fishing"]["hook"];
        if (!state["status"].value("isTakeBack", false) && hook.is_array()) {
            const double x = hook[0].get<double>();
            if (x > Edge) target = -Slant;
            if (x < -Edge) target = Slant;
            const double turn = target - heading;
            if (std::abs(turn) > 5) {
                const char* arrow = turn > 0 ? "rightArrow" : "leftArrow";
                game.Do(fmt::format("hold MainView/**/{}", arrow));
                game.Do(fmt::format("wait {:.3f}", std::abs(turn) / TurnSpeed));
                game.Do(fmt::format("release MainView/**/{}", arrow));
                heading = target;
            }
        }
        game.Do("wait 0.25");
    }
    game.Do("until Canvas/ResultView/**/btnOK timeout 30");
    game.Do("wait 1.5");  // the rows pop in one by one
    game.Do("click Canvas/ResultView/**/btnOK");
    game.Do("wait 0.5");
    return true;
}

// In the shop, buys the cheapest next level among the four pieces of equipment while money
// allows; with advertisements, one level it cannot afford is paid by watching one. Returns the
// levels bought.
int Shop(SimSession& game, const SimPolicy& policy) {
    if (!Press(game, "MainView/**/ClickShop")) return 0;
    game.Do("wait 0.5");
    int bought = 0;
    bool adUsed = false;
    for (int guard = 0; guard < 20; ++guard) {
        int best = -1, bestPrice = 0;
        for (int tab = 0; tab < 4; ++tab) {
            Press(game, fmt::format("**/ShopView/**/tabButtons_{}", tab));
            game.Do("wait 0.2");
            const engine::Json shop = game.State()["shop"];
            if (!shop.is_object() || shop.value("max", true)) continue;
            const int price = shop.value("price", 0);
            if (best < 0 || price < bestPrice) best = tab, bestPrice = price;
        }
        if (best < 0) break;
        const int money = Data(game.State()).value("money", 0);
        const bool affordable = money >= bestPrice;
        if (!affordable && (!policy.ads || adUsed)) break;
        Press(game, fmt::format("**/ShopView/**/tabButtons_{}", best));
        game.Do("wait 0.2");
        Press(game, "**/ShopView/**/upgradeButton");
        game.Do("wait 0.5");
        adUsed = adUsed || !affordable;
        ++bought;
    }
    Press(game, "**/ShopView/**/Hide");
    game.Do("wait 0.6");
    return bought;
}

}  // namespace

std::string PlaySitting(SimSession& game, const SimPolicy& policy, SimTotals& totals) {
    (void)policy;
    for (int round = 0; round < 50; ++round) {
        const engine::Json state = game.State();
        const auto& data = Data(state);
        const int capacity = data.value("bagCapacity", 10);
        const bool bagFull = Count(state, "unscaledFishes") >= capacity;
        const bool bait = data.value("bait", 0) > 0;
        if (bagFull || !bait) break;
        if (!Cast(game, totals)) return "a cast was refused";
    }
    Shop(game, policy);
    return {};
}
