#include "SimPolicy.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace {

// A part of a state answer, or null.
const engine::Json& At(const engine::Json& json, const char* key) {
    static const engine::Json none;
    if (!json.is_object()) return none;
    const auto it = json.find(key);
    return it == json.end() ? none : *it;
}

// A field of a state answer, or `fallback` when the answer lacks it (a screen not built yet).
template <typename T>
T Get(const engine::Json& json, const char* key, T fallback) {
    if (!json.is_object()) return fallback;
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return fallback;
    try {
        return it->get<T>();
    } catch (const engine::Json::exception&) {
        return fallback;
    }
}

bool Shown(const engine::Json& state, const char* view) {
    const auto& views = Get(state, "views", engine::Json::object());
    return Get(views, view, false);
}

const engine::Json& Data(const engine::Json& state) {
    static const engine::Json empty = engine::Json::object();
    return state.contains("data") ? At(state, "data") : empty;
}

int Count(const engine::Json& state, const char* list) {
    return static_cast<int>(Get(Data(state), list, engine::Json::array()).size());
}

// Game time that only menus, tweens and walks fill runs in long frames; they play the same at
// any frame time.
void Idle(SimSession& game, const SimPolicy& policy, double seconds) { game.Wait(seconds, policy.idleStep); }

// The deck spots and the action each offers on the main screen.
enum Spot { FishingSpot = 1, ScrapeSpot = 2, FeedSpot = 3 };

// Walks the cook to `spot` (a tap on it, as a player would) until the main screen offers its
// action; the customer spot offers feeding or, for a customer in barnacles, help.
bool GoTo(SimSession& game, const SimPolicy& policy, Spot spot) {
    static const char* const colliders[] = {"", "colliderFishing", "colliderScrape", "colliderFeed"};
    for (int i = 0; i < 24; ++i) {
        const int action = Get(At(game.State("main"), "main"), "actionIndex", 0);
        if (action == spot || (spot == FeedSpot && action == 4)) return true;
        if (i % 4 == 0) game.Do("click " + game.Exact(fmt::format("Scenery/**/{}", colliders[spot])));
        Idle(game, policy, 0.25);
    }
    return false;
}

// Paths start at their root (the popups' Canvas, the deck's Scenery) and are spelt out once a
// sitting: one that starts with "**" is looked for through every fish and scale in the world.
bool Press(SimSession& game, const std::string& path) { return game.Ok("click " + game.Exact(path)); }

// How the player steers the sinking hook. It dives straight while more than `Reserve` metres of
// line are left, turning aside only for a creature almost in its way; the line counts the hook's
// path, so every metre steered sideways is a metre of depth lost. In the last metres it goes for
// the creature it reaches soonest, those a single blow catches first.
constexpr double Reserve = 150;    // metres of line kept for the hunt at the bottom
constexpr double DiveDetour = 12;  // degrees from straight down the diver turns for a creature
constexpr double HuntTurn = 60;    // steepest heading from straight down while hunting
constexpr double RockFree = 15;    // the rocks jut in from the walls no further than this x
constexpr double TurnSpeed = 200;  // degrees a second while an arrow is held
constexpr double Look = 0.5;       // seconds between looks at the screen
constexpr double UnitsPerMetre = 0.7;

struct Aim {
    double heading = 0;  ///< degrees from straight down, positive to the right
    double units = -1;   ///< distance to the creature aimed at; -1 for none
};

double Degrees(double radians) { return radians * 180 / 3.14159265358979323846; }

// Where the hook should head now, from the cast's state answer.
Aim Steer(const engine::Json& fishing, double heading) {
    const engine::Json& hook = At(fishing, "hook");
    const double x = hook[0].get<double>(), y = hook[1].get<double>();
    // Held by a wall or a rock's top: turn further toward open water at every look until free,
    // past the level and upward if need be: some holds let go of a hook only there, and a hook
    // held for good would stall the cast, which nothing else ends.
    if (Get(fishing, "isHitWall", false)) return {std::clamp(heading + (x > 0 ? -30.0 : 30.0), -170.0, 170.0)};
    const double left = Get(fishing, "rodLength", 0.0) - Get(fishing, "lineLength", 0.0);
    const bool hunting = left <= Reserve;
    const int damage = std::max(1, Get(fishing, "damage", 1));
    Aim best;
    double bestCost = 0;
    for (const auto& fish : Get(fishing, "nearFish", engine::Json::array())) {
        const double dx = fish[0].get<double>() - x, below = y - fish[1].get<double>();
        if (below < 0.3) continue;  // level with the hook or above it: out of reach
        const double angle = Degrees(std::atan2(dx, below)), units = std::hypot(dx, below);
        if (std::abs(angle) > (hunting ? HuntTurn : DiveDetour) || units > left * UnitsPerMetre) continue;
        const int blows = std::max(1, (fish[3].get<int>() + damage - 1) / damage);
        const double cost = units * blows * (1 + std::abs(angle - heading) / 90);
        if (best.units < 0 || cost < bestCost) best = {angle, units}, bestCost = cost;
    }
    if (best.units >= 0) return best;
    if (std::abs(x) > RockFree) return {x > 0 ? -20.0 : 20.0};  // nothing in sight: away from the rocks
    return {};
}

// One cast: at the rod, press the action button, steer the hook while it sinks, then close the
// catch result. False when the game refused the cast.
bool Cast(SimSession& game, const SimPolicy& policy, SimTotals& totals) {
    if (!GoTo(game, policy, FishingSpot)) return false;
    const long long firstFrame = engine::Time::FrameCount();
    Press(game, "MainView/mainPanel/action");
    bool started = false;
    for (int i = 0; i < 10 && !started; ++i) {
        game.Wait(0.1, policy.frameTime);
        started = Get(At(game.State("status"), "status"), "isFishing", false);
    }
    if (!started) return false;
    ++totals.casts;
    // The hook's meetings are swept along its path, so the sinking runs at the policy's long
    // sinking frame; the player looks again sooner when a creature is close.
    double sinkSpeed = 0;  // units a second, the most line paid out between two looks showed
    double lastLine = 0, elapsed = 0;
    int caught = 0;
    for (int i = 0; i < 2400; ++i) {
        const engine::Json state = game.State("status fishing");
        if (!Get(At(state, "status"), "isFishing", false)) break;  // reeled in: the result shows
        const engine::Json& fishing = At(state, "fishing");
        caught = Get(fishing, "currentFishCount", caught);
        if (Get(At(state, "status"), "isTakeBack", false) || !At(fishing, "hook").is_array()) {
            Idle(game, policy, Look);  // reeling in: a tween, nothing left to catch
            continue;
        }
        const double line = Get(fishing, "lineLength", 0.0);
        if (elapsed > 0) sinkSpeed = std::max(sinkSpeed, (line - lastLine) * UnitsPerMetre / elapsed);
        lastLine = line;
        const double heading = std::remainder(Get(fishing, "hookAngle", 0.0), 360.0);
        const Aim aim = Steer(fishing, heading);
        const double turn = aim.heading - heading;
        elapsed = 0;
        if (std::abs(turn) > 3) {
            const char* arrow = turn > 0 ? "rightArrow" : "leftArrow";
            // The hook turns on the press's frame and every frame until the release: frames
            // of a length that make the turn exactly as long as the press, at any frame time.
            const double seconds = std::abs(turn) / TurnSpeed;
            const double frames = std::max(1.0, std::ceil(seconds / policy.sinkStep - 1e-9));
            game.SetStep(seconds / frames);
            const std::string path = game.Exact(fmt::format("MainView/**/{}", arrow));
            game.Do("hold " + path);
            game.Do(fmt::format("frames {}", static_cast<long long>(frames) - 1));
            game.Do("release " + path);
            elapsed = seconds + seconds / frames;  // the release takes a frame too
        }
        // Next look a third of the way to the creature aimed at, so the aim follows it as it swims.
        double look = Look;
        if (aim.units >= 0 && sinkSpeed > 0) look = std::clamp(aim.units / sinkSpeed / 3, 0.1, Look);
        game.Wait(look, policy.sinkStep);
        elapsed += look;
    }
    totals.caught += caught;
    game.SetStep(policy.idleStep);
    game.Do("until Canvas/ResultView/**/btnOK timeout 30");
    Idle(game, policy, 1.5);  // the rows pop in one by one
    game.Do("click Canvas/ResultView/**/btnOK");
    Idle(game, policy, 0.5);
    totals.castFrames += engine::Time::FrameCount() - firstFrame;
    return true;
}

// What the board shows: whether the policy's share is off, and where the pieces left are.
struct Board {
    bool done = true;
    engine::Json board;  ///< {pixelsPerUnit, spots}
    /// Fewest pieces that must still come off before the board can be done; 0 when unknown.
    int toGo = 0;
};

// One left-to-right stroke (the direction that scrapes) along row `y`, window pixels.
struct Stroke {
    int y, from, to;
};

// Where the blade reaches, in world units: the blade is 1.3 high and 0.7 wide, and a stroke
// only scrapes a piece it reaches from the piece's left. It meets every piece it passes over
// within a frame, so a stroke's frames may be long.
constexpr double Reach = 0.65;  // above and below the stroke's row: the blade's half height
constexpr double Lead = 1.2;    // left of a row's first piece, where the stroke starts
constexpr double Follow = 0.6;  // right of its last
// Farthest below a row's line that a piece's spot can lie and the blade still meet the piece:
// half the blade and a spine's length (a spine's spot is its base).
constexpr double Touches = 1.8;
// The press measures the jump to the row's start in one frame, and the knife holds a peak
// speed for 0.2 s. The press's frame lasts as long as the jump takes at the stroke's speed, so
// the jump counts as no faster than the stroke; where the jump is not known (the first row),
// the first stroke frame ends at least this long after the press instead.
constexpr double PeakHold = 0.21;

// Spots in window pixels (x, y), top to bottom.
std::vector<std::pair<int, int>> Spots(const engine::Json& board) {
    std::vector<std::pair<int, int>> out;
    const auto& spots = At(board, "spots");
    if (spots.is_array())
        for (const auto& spot : spots) out.emplace_back(spot[1].get<int>(), spot[0].get<int>());
    std::sort(out.begin(), out.end());
    return out;
}

// Rows that pass every piece left once, top to bottom: the highest piece not yet covered opens a
// row whose blade covers every piece within 2 x Reach below it. Inside the board of a 1280x720
// window, between the fish list and the buttons.
std::vector<Stroke> Rows(const engine::Json& board) {
    constexpr int Top = 60, Bottom = 660, Left = 232, Right = 960;
    const double scale = Get(board, "pixelsPerUnit", 72.0);
    const std::vector<std::pair<int, int>> left = Spots(board);  // (y, x)
    const int reach = std::max(1, static_cast<int>(Reach * scale));
    std::vector<Stroke> rows;
    for (std::size_t i = 0; i < left.size();) {
        const int y = std::clamp(left[i].first + reach, Top, Bottom);
        int from = Right, to = Left;
        for (; i < left.size() && left[i].first <= y + reach; ++i) {
            from = std::min(from, left[i].second - static_cast<int>(Lead * scale));
            to = std::max(to, left[i].second + static_cast<int>(Follow * scale));
        }
        from = std::max(from, Left), to = std::min(to, Right);
        if (from < to) rows.push_back({y, from, to});
    }
    return rows;
}

// Knife strokes at the policy's speed along the rows that still hold pieces, until the board is
// done or three passes are spent. `read(spots)` reads the board; where its pieces are
// (`spots`) is needed only for the next pass's rows. Between a pass's rows the board is read
// only once the rows so far can have taken off enough pieces for it to be done.
template <typename Read>
void Strokes(SimSession& game, const SimPolicy& policy, Read read) {
    Board board = read(true);
    std::optional<Stroke> previous;  // where the pointer was last measured
    for (int pass = 0; pass < 3 && !board.done; ++pass) {
        const std::vector<Stroke> rows = Rows(board.board);
        const std::vector<std::pair<int, int>> spots = Spots(board.board);
        const double scale = Get(board.board, "pixelsPerUnit", 72.0);
        const int toGo = board.toGo;
        const double longest = policy.strokeSpeed * policy.strokeStep;  // pixels a frame
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Stroke& row = rows[r];
            const double jump =
                previous ? std::hypot(row.from - previous->to, row.y - previous->y) / policy.strokeSpeed : 0;
            game.SetStep(std::max(policy.frameTime, jump));
            game.Do(fmt::format("down {} {}", row.from, row.y));
            const double length = row.to - row.from;
            const double frames = std::max(1.0, std::ceil(length / longest - 1e-9));
            const double frame = length / frames / policy.strokeSpeed;
            if (!previous && frame < PeakHold) game.Wait(PeakHold - frame, PeakHold);
            game.SetStep(frame);
            for (int i = 1; i <= static_cast<int>(frames); ++i)
                game.Do(fmt::format("move {} {}", std::lround(row.from + length * i / frames), row.y));
            game.SetStep(policy.frameTime);
            game.Do(fmt::format("up {} {}", row.to, row.y));
            previous = row;
            const bool last = r + 1 == rows.size();
            if (!last) {
                const int below = row.y + static_cast<int>(Touches * scale);
                const auto met = std::upper_bound(spots.begin(), spots.end(), std::pair<int, int>{below, INT_MAX});
                if (met - spots.begin() < toGo) continue;  // too few met yet for the board to be done
            }
            board = read(last);
            if (board.done) return;
        }
    }
}

// The scraping board: done when enough of this fish's pieces are off for the policy's share.
// Without `spots` only the pieces are counted, a far smaller answer.
Board FishBoard(SimSession& game, const SimPolicy& policy, bool spots) {
    const engine::Json scrape = At(game.State(spots ? "scrape" : "scrapePieces"), spots ? "scrape" : "scrapePieces");
    const auto& pieces = spots ? At(scrape, "pieces") : scrape;
    const int total = Get(pieces, "total", 0);
    const int off = total - Get(pieces, "left", 0);
    const double needed = policy.share * total - 0.5;
    return {total <= 0 || off >= needed, At(scrape, "board"), std::max(0, static_cast<int>(std::ceil(needed)) - off)};
}

// The barnacle board: done when the customer is clean enough for the policy's share.
Board BarnacleBoard(SimSession& game, const SimPolicy& policy) {
    const engine::Json customer = At(game.State("customer"), "customer");
    const auto& share = At(customer, "barnacleShare");
    return {!share.is_number() || share.get<double>() >= policy.share * 100 - 0.5, At(customer, "barnacleBoard")};
}

// At the table: every fish in the bag becomes meat (while the meat stock has room).
void Scrape(SimSession& game, const SimPolicy& policy, SimTotals& totals) {
    if (!policy.scrape || Count(game.State("data"), "unscaledFishes") == 0) return;
    if (!GoTo(game, policy, ScrapeSpot)) return;
    const int meatBefore = Count(game.State("data"), "scaledFishes");
    Press(game, "MainView/mainPanel/action");
    Idle(game, policy, 1);
    if (!Shown(game.State("views"), "ScrapeView")) return;  // refused: no fish, or the meat is full
    for (int fish = 0; fish < 60; ++fish) {
        Strokes(game, policy, [&](bool spots) { return FishBoard(game, policy, spots); });
        const engine::Json state = game.State("scrape");
        const bool last = At(At(state, "scrape"), "list").size() <= 1;
        Press(game, last ? "ScrapeView/**/ClickClose" : "ScrapeView/**/nextBtn");
        Idle(game, policy, 1);
        if (last || !Shown(game.State("views"), "ScrapeView")) break;
    }
    if (Shown(game.State("views"), "ScrapeView")) Press(game, "ScrapeView/**/ClickClose"), Idle(game, policy, 1);
    const auto meat = Get(Data(game.State("data")), "scaledFishes", engine::Json::array());
    for (std::size_t i = static_cast<std::size_t>(meatBefore); i < meat.size(); ++i)
        totals.qualities.push_back(Get(meat[i], "value", 0));
}

// Claims a customer's payment: tripled through an advertisement with the ads policy. The payment
// is in the record as soon as the popup shows, so `before` is the money from before the feeding.
void Claim(SimSession& game, const SimPolicy& policy, SimTotals& totals, int before) {
    Press(game, policy.ads ? "Canvas/CoinRewardView/**/GetRewardX3Click" : "Canvas/CoinRewardView/**/GetRewardClick");
    Idle(game, policy, 1.5);
    totals.earned += Get(Data(game.State("data")), "money", 0) - before;
}

// At the counter: feed the meat piece by piece until the stock or the customer runs out; a
// customer in barnacles is cleaned on the barnacle screen instead.
void Serve(SimSession& game, const SimPolicy& policy, SimTotals& totals) {
    int moneyBeforeFeeding = Get(Data(game.State("data")), "money", 0);
    for (int guard = 0; guard < 80; ++guard) {
        engine::Json state = game.State("views customer main data");
        if (Shown(state, "CoinRewardView")) {
            Claim(game, policy, totals, moneyBeforeFeeding);
            moneyBeforeFeeding = Get(Data(game.State("data")), "money", 0);
            Idle(game, policy, 3);  // the next customer walks in
            continue;
        }
        if (Get(At(state, "customer"), "isBusy", false)) {
            Idle(game, policy, 0.5);
            continue;
        }
        if (!GoTo(game, policy, FeedSpot)) return;
        state = game.State("views customer main data");
        if (Get(At(state, "main"), "actionIndex", 0) == 4) {
            if (!policy.scrape) return;
            Press(game, "MainView/mainPanel/action");
            Idle(game, policy, 1);
            if (!Shown(game.State("views"), "HelpView")) return;
            Strokes(game, policy, [&](bool) { return BarnacleBoard(game, policy); });
            Press(game, "HelpView/**/ClickClose");
            Idle(game, policy, 1.5);  // the payment's popup is claimed above
            continue;
        }
        if (Count(state, "scaledFishes") == 0) return;
        Press(game, "MainView/mainPanel/action");
        Idle(game, policy, 1.2);  // the piece flies over and is eaten
    }
}

// Opens the bait panel and watches one advertisement for bait (three a day; the third makes
// bait unlimited for the day). False when the panel offers none.
bool WatchBaitAd(SimSession& game, const SimPolicy& policy) {
    if (!Press(game, "MainView/**/ClickBait")) return false;
    Idle(game, policy, 0.6);
    const engine::Json state = game.State("views bait");
    const bool offered = Shown(state, "BaitView") && Get(At(state, "bait"), "btnConform", false);
    if (offered) {
        Press(game, "Canvas/BaitView/**/btnConform");
        Idle(game, policy, 0.6);
    }
    if (Shown(game.State("views"), "BaitView")) Press(game, "Canvas/BaitView/**/ClickClose"), Idle(game, policy, 0.6);
    const engine::Json after = game.State("data bait");
    return offered && (Get(Data(after), "bait", 0) > 0 || Get(At(after, "bait"), "unlimited", false));
}

// In the shop, buys the cheapest next level among the four pieces of equipment while money
// allows; with advertisements, while `adUpgrades` lasts, a level it cannot afford is paid by
// watching one. Returns the levels bought.
int Shop(SimSession& game, const SimPolicy& policy, int& adUpgrades) {
    if (!Press(game, "MainView/**/ClickShop")) return 0;
    Idle(game, policy, 0.5);
    int bought = 0;
    for (int guard = 0; guard < 20; ++guard) {
        int best = -1, bestPrice = 0;
        for (int tab = 0; tab < 4; ++tab) {
            Press(game, fmt::format("Canvas/ShopView/**/tabButtons_{}", tab));
            Idle(game, policy, 0.2);
            const engine::Json shop = At(game.State("shop"), "shop");
            if (!shop.is_object() || Get(shop, "max", true)) continue;
            const int price = Get(shop, "price", 0);
            if (best < 0 || price < bestPrice) best = tab, bestPrice = price;
        }
        if (best < 0) break;
        const int money = Get(Data(game.State("data")), "money", 0);
        const bool affordable = money >= bestPrice;
        if (!affordable && (!policy.ads || adUpgrades <= 0)) break;
        Press(game, fmt::format("Canvas/ShopView/**/tabButtons_{}", best));
        Idle(game, policy, 0.2);
        Press(game, "Canvas/ShopView/**/upgradeButton");
        Idle(game, policy, 0.5);
        if (!affordable) --adUpgrades;
        ++bought;
    }
    Press(game, "Canvas/ShopView/**/Hide");
    Idle(game, policy, 0.6);
    return bought;
}

}  // namespace

std::string PlaySitting(SimSession& game, const SimPolicy& policy, SimTotals& totals) {
    int adUpgrades = policy.adUpgradesPerSitting;
    for (int cast = 0;; ++cast) {
        Scrape(game, policy, totals);
        Serve(game, policy, totals);
        Shop(game, policy, adUpgrades);
        if (cast >= policy.castsPerSitting) break;
        const engine::Json state = game.State("data bait");
        const auto& data = Data(state);
        const bool bagFull = Count(state, "unscaledFishes") >= Get(data, "bagCapacity", 10);
        const bool bait = Get(data, "bait", 0) > 0 || Get(At(state, "bait"), "unlimited", false);
        if (bagFull && !policy.scrape) break;
        if (!bait && !(policy.ads && WatchBaitAd(game, policy))) break;
        if (!Cast(game, policy, totals)) return "a cast was refused";
    }
    return {};
}
