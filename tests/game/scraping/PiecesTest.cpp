// The damage model of scales, spines and barnacles under real knife contacts: which strokes
// count, how strength, durability and speed decide between removing, denting and breaking,
// what the player sees and hears, and that a piece pays its share once at most.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/scraping/PieceFixture.h"
#include "scraping/BreakEffect.h"

namespace {

const std::string TooHard[] = {"太硬了，请升级刮刀！", "太硬了，再来一次！"};

bool IsTooHard(const std::string& tip) { return tip == TooHard[0] || tip == TooHard[1]; }

}  // namespace

TEST_F(PieceTest, AStrokeFromTheLeftTakesOffEveryScaleItPassesAndPaysEachOnce) {
    auto& map = Map(4);
    Settle();
    EXPECT_EQ(host.reportedCount, 4);
    Stroke(Slow, -2, 3);
    EXPECT_EQ(Pieces(map), 0);
    EXPECT_EQ(host.paid, 4);
    EXPECT_GE(engine::Audio::PlayCount("PopOff"), 1);
    // Each removed scale leaves a short-lived burst where it was.
    EXPECT_GE(models->GetComponentsInChildren<BreakEffect>().size(), 1u);
    Frames(30);
    EXPECT_TRUE(models->GetComponentsInChildren<BreakEffect>().empty());
    Stroke(Slow, -2, 3);
    EXPECT_EQ(host.paid, 4);
}

TEST_F(PieceTest, AFinishedBurstPlaysAgainFromItsStartAndOneStillPlayingIsLeftAlone) {
    const auto places = [](const engine::Node& burst) {
        std::vector<engine::Vec3> out;
        for (const BreakEffect::Particle& p : burst.GetComponent<BreakEffect>()->particles) out.push_back(p.position);
        return out;
    };
    engine::Node* first = BreakEffect::Play(ScrapeKeys::Burst, *models, {1, 2, 0});
    ASSERT_NE(first, nullptr);
    const auto resting = places(*first);
    ASSERT_FALSE(resting.empty());
    Frames(3);
    const auto flying = places(*first);
    EXPECT_NE(flying, resting);
    Frames(40);
    ASSERT_FALSE(first->ActiveSelf());

    engine::Node* again = BreakEffect::Play(ScrapeKeys::Burst, *models, {-1, 0, 0});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->Position(), (engine::Vec3{-1, 0, 0}));
    Frames(3);
    EXPECT_EQ(places(*again), flying);
    EXPECT_NE(BreakEffect::Play(ScrapeKeys::Burst, *models, {0, 0, 0}), again);
}

TEST_F(PieceTest, StrengthDurabilityAndSpeedDecideTheOutcome) {
    struct Case {
        const char* name;
        int damage, durability;
        float speed;
        int strokes;
        int removed;  // of 50 pieces
        int brokenMin, brokenMax;
    };
    const Case cases[] = {
        {"stronger knife removes at any speed", 3, 2, Fast, 1, 50, 0, 0},
        {"stronger knife, slow", 3, 2, Slow, 1, 50, 0, 0},
        {"even match, slow strokes never break", 2, 2, Slow, 1, 50, 0, 0},
        // 40 % break chance: the seeded draw gives a share near it.
        {"even match, fast strokes break about 40 %", 2, 2, Fast, 1, -1, 12, 28},
        {"weaker knife needs ceil(3 / 1) strokes", 1, 3, Slow, 3, 50, 0, 0},
        {"weaker knife, two strokes are not enough", 1, 3, Slow, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        knife->config->damage = c.damage;
        host.durability = c.durability;
        host.paid = 0;
        auto& map = Map(50);
        map.GetNode().SetLocalPosition({-Cell / 2, 10, 0});  // a row of its own
        Settle();
        for (int i = 0; i < c.strokes; ++i) Stroke(c.speed, -2, 26, 10 + Cell / 2);
        int broken = 0;
        for (auto* piece : map.GetNode().GetComponentsInChildren<FishTileItem>()) broken += piece->GetIsBroken();
        if (c.removed >= 0) {
            EXPECT_EQ(host.paid, c.removed);
        }
        EXPECT_GE(broken, c.brokenMin);
        EXPECT_LE(broken, c.brokenMax);
        engine::World::Get().Destroy(map.GetNode());
        Frames(1);
    }
}

TEST_F(PieceTest, OneFrameCarryingTheBladeOverARowCountsEachPieceWhereTheBladeMetIt) {
    // Ten scales at x = 0, 0.5, ..., 4.5; the blade is 0.7 wide. The knife lies at `rest`, the
    // press lands it at `from`, and the next frame carries it to `to` (none when NaN), as on a
    // slow device or with a fast swipe.
    constexpr float None = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float rest, from, to;
        float landing, direction;  // of the pointer's movement in the press's frame and the next
        float speed;
        int removed;  // or -1: every piece removed or broken, some broken
    };
    const Case cases[] = {
        {"left to right over the whole row", -2, -2, 6, 1, 1, Slow, 10},
        {"right to left", 6, 6, -2, -1, -1, Slow, 0},
        {"the blade carried right to left whatever the pointer says", 6, 6, -2, 1, 1, Slow, 0},
        {"too fast may break them", -2, -2, 6, 1, 1, Fast, -1},
        {"ending short of the third piece", -2, -2, 0.3f, 1, 1, Slow, 2},
        {"a press past the row passes over nothing", -2, 6, None, 1, 1, Slow, 0},
        {"a press that jumped back over the row, then a stroke through it", 6, -2, 6, -1, 1, Slow, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.paid = 0;
        auto& map = Map(10);
        map.GetNode().SetLocalPosition({-Cell / 2, 40, 0});  // a row of its own
        Settle();
        const engine::Color tint = map.tilemap->GetColor({4, 0, 0});
        const float y = 40 + Cell / 2;
        knife->mouseSpeed = c.speed;
        MoveKnife({c.rest, y});
        knife->mouseDelta = {c.landing, 0, 0};
        knife->FollowTo({c.from, y, 0});
        Frames(1);
        knife->mouseDelta = {c.direction, 0, 0};
        if (!std::isnan(c.to)) {
            knife->FollowTo({c.to, y, 0});
            Frames(1);
        }
        int broken = 0;
        for (auto* piece : map.GetNode().GetComponentsInChildren<FishTileItem>()) broken += piece->GetIsBroken();
        if (c.removed >= 0) {
            EXPECT_EQ(host.paid, c.removed);
            EXPECT_EQ(broken, 0);
        } else {
            EXPECT_EQ(host.paid + broken, 10);
            EXPECT_GT(broken, 0);
        }
        if (c.removed == 0) {
            EXPECT_EQ(map.tilemap->GetColor({4, 0, 0}), tint) << "not even the grey";
        }
        engine::World::Get().Destroy(map.GetNode());
        Park();
    }
}

TEST_F(PieceTest, AHardScaleTakesThreeHitsWithGappedToastsAndSounds) {
    knife->config->damage = 1;
    host.durability = 3;
    auto& map = Map(1);
    Settle();
    Frames(60);  // past the toast layer's own quiet start
    const int before = engine::Audio::PlayCount("scrape_1");
    Stroke(Slow, -2, 1);
    const auto first = Tips::single()->ShownTips();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(IsTooHard(first[0])) << first[0];
    EXPECT_EQ(engine::Audio::PlayCount("scrape_1"), before + 1);

    // The second hit follows within a second: no second toast from this map, but the sound,
    // 0.3 s apart, plays again.
    Frames(20);
    Stroke(Slow, -2, 1);
    EXPECT_EQ(Tips::single()->ShownTips().size(), 1u);
    EXPECT_EQ(engine::Audio::PlayCount("scrape_1"), before + 2);
    EXPECT_EQ(host.paid, 0);
    Stroke(Slow, -2, 1);
    EXPECT_EQ(host.paid, 1);
    EXPECT_EQ(Pieces(map), 0);
}

TEST_F(PieceTest, StrokesThatDoNotCountChangeNothing) {
    struct Case {
        const char* name;
        float from, onto;  // knife x before and when it meets the piece at x = 0
        float direction;   // of the last pointer movement
        bool waiting;
        bool early;
    };
    const Case cases[] = {
        {"right to left", -2, -0.3f, -1, false, false},
        {"reaching the piece from its right", 2, 0.5f, 1, false, false},
        {"while the screen is busy", -2, -0.3f, 1, true, false},
        {"in the first half second", -2, -0.3f, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& map = Map(1);
        map.GetNode().SetLocalPosition({-Cell / 2, 20, 0});
        // The trigger is on from 0.4 s; hits count from 0.5 s.
        Frames(c.early ? 26 : 40);
        host.waiting = c.waiting;
        const engine::Color tint = map.tilemap->GetColor({0, 0, 0});
        knife->mouseSpeed = Slow;
        knife->mouseDelta = {c.direction, 0, 0};
        const float y = 20 + Cell / 2;
        MoveKnife({c.from, y});
        MoveKnife({c.onto, y});
        EXPECT_EQ(map.tilemap->GetColor({0, 0, 0}), tint) << "not even the grey";
        Frames(30);  // resting there is no new contact
        EXPECT_EQ(Pieces(map), 1);
        EXPECT_EQ(host.paid, 0);
        host.waiting = false;
        engine::World::Get().Destroy(map.GetNode());
        Park();
    }
}

TEST_F(PieceTest, ABrokenScaleTurnsRedWithTheToastAndCrackAndIsNeverPaid) {
    auto& map = Map(1);
    Settle();
    Frames(60);
    auto* piece = map.GetNode().GetComponentInChildren<FishTileItem>();
    piece->breakScaleChance = 1;
    Stroke(Fast, -2, 1);
    EXPECT_TRUE(piece->GetIsBroken());
    EXPECT_TRUE(host.actioned);
    EXPECT_EQ(host.paid, 0);
    EXPECT_EQ(map.tilemap->GetColor({0, 0, 0}), FishTileItem::Broken);
    EXPECT_EQ(Tips::single()->ShownTips(), std::vector<std::string>{"用力过猛，价值降低！"});
    EXPECT_EQ(engine::Audio::PlayCount("Crack"), 1);
    Stroke(Slow, -2, 1);
    EXPECT_EQ(host.paid, 0);
    EXPECT_EQ(Pieces(map), 1) << "a broken scale stays on the model";
}

TEST_F(PieceTest, EachPieceInARowReddensOrEmptiesItsOwnCell) {
    auto& map = Map(3);
    Settle();
    Frames(60);
    // The middle scale breaks; its neighbours come off.
    for (FishTileItem* piece : map.GetNode().GetComponentsInChildren<FishTileItem>())
        piece->breakScaleChance = std::abs(piece->GetNode().Position().x - Cell) < Cell / 4 ? 1.0f : 0.0f;
    Stroke(Fast, -2, 2);
    EXPECT_FALSE(map.tilemap->HasTile({0, 0, 0}));
    EXPECT_EQ(map.tilemap->GetColor({1, 0, 0}), FishTileItem::Broken);
    EXPECT_FALSE(map.tilemap->HasTile({2, 0, 0}));
    EXPECT_EQ(host.paid, 2);
}

TEST_F(PieceTest, ABrokenBarnacleLeavesTheDamageTileAndHurtsTheCustomer) {
    auto& map = Map(1, 1, FishScalesTilemap::FishType::Barnacle);
    Settle();
    Frames(60);
    EXPECT_EQ(barnacles.reportedCount, 1);
    EXPECT_EQ(host.reportedCount, -1) << "barnacles report to the barnacle screen";
    map.GetNode().GetComponentInChildren<FishTileItem>()->breakScaleChance = 1;
    const auto before = map.tilemap->GetTile({0, 0, 0});
    Stroke(Fast, -2, 1);
    EXPECT_NE(map.tilemap->GetTile({0, 0, 0}), before);
    EXPECT_NE(map.tilemap->GetTile({0, 0, 0}), nullptr);
    EXPECT_EQ(Tips::single()->ShownTips(), std::vector<std::string>{"用力过猛，顾客受伤！"});
    EXPECT_EQ(barnacles.paid, 0);
    EXPECT_FALSE(host.actioned);
}

TEST_F(PieceTest, TheKnifeGreysWhatItTouchesAndLeavesItWhite) {
    auto& map = Map(3);
    Settle();
    knife->config->damage = 1;
    host.durability = 5;
    knife->mouseSpeed = Slow;
    knife->mouseDelta = {1, 0, 0};
    MoveKnife({-0.5f, 0});
    MoveKnife({-0.3f, 0});
    EXPECT_EQ(map.tilemap->GetColor({0, 0, 0}), FishTileItem::Touched);
    Park();
    EXPECT_EQ(map.tilemap->GetColor({0, 0, 0}), FishTileItem::Untouched);
}

class ThornsTest : public PieceTest {
protected:
    Thorns& Holder(int count) {
        engine::Node& node = models->CreateChild("thorns");
        node.SetLocalPosition({0, 30, 0});
        engine::Node& spines = node.CreateChild("spines");
        auto& thorns = node.AddComponent<Thorns>();
        thorns.ci = ScrapeKeys::Spine;
        thorns.parent = spines.Ref();
        thorns.count = count;
        thorns.Layout();
        return thorns;
    }
};

TEST_F(ThornsTest, TheLayoutKeepsCountSpinesOnTheSpiralPointingOutward) {
    auto& thorns = Holder(12);
    engine::Node& spines = *thorns.parent.Get();
    ASSERT_EQ(spines.ChildCount(), 12);
    for (int i = 0; i < 12; ++i) {
        const engine::Vec3 at = spines.GetChild(i)->LocalPosition();
        const float distance = std::hypot(at.x, at.y);
        EXPECT_NEAR(distance, 0.2f + std::sqrt(i / 12.0f) * 2, 1e-4f) << i;
        // Up points outward: the rotated up axis is along the position.
        const engine::Vec3 up = spines.GetChild(i)->Up();
        EXPECT_GT(up.x * at.x + up.y * at.y, 0.99f * distance) << i;
        const float sy = spines.GetChild(i)->LocalScale().y;
        EXPECT_GE(sy, 0.5f);
        EXPECT_LE(sy, 1.0f);
    }
    thorns.count = 5;
    thorns.Layout();
    EXPECT_EQ(spines.ChildCount(), 5);
    thorns.count = -3;
    thorns.Layout();
    EXPECT_EQ(spines.ChildCount(), 0);
    EXPECT_EQ(thorns.count, 0);
}

TEST_F(ThornsTest, ARemovedSpinePaysAndFallsABrokenOneNeverPays) {
    auto& thorns = Holder(1);
    Settle();
    EXPECT_EQ(host.reportedCount, 1);
    auto* spine = thorns.parent->GetComponentInChildren<FishTileItem>();
    ASSERT_NE(spine, nullptr);
    spine->breakScaleChance = 1;
    const engine::Vec3 at = spine->GetNode().Position();
    // Breaks: red, the holder's toast, the crack.
    Stroke(Fast, at.x - 2, at.x + 1, at.y + 0.5f);
    EXPECT_TRUE(spine->GetIsBroken());
    EXPECT_EQ(spine->spriteRenderer->GetColor(), FishTileItem::Broken);
    // Hit again, fast and slow: never removed, never paid, the fish counts as worked.
    host.actioned = false;
    for (float speed : {Fast, Slow}) Stroke(speed, at.x - 2, at.x + 1, at.y + 0.5f);
    EXPECT_EQ(host.paid, 0);
    EXPECT_TRUE(host.actioned);
    EXPECT_FALSE(spine->IsDestroyed());

    auto& clean = Holder(1);
    clean.GetNode().SetLocalPosition({0, 40, 0});
    Settle();
    auto* other = clean.parent->GetComponentInChildren<FishTileItem>();
    const auto otherRef = engine::RefTo(*other);  // the spine is freed once it is gone
    const engine::Vec3 from = other->GetNode().Position();
    Stroke(Slow, from.x - 2, from.x + 1, from.y + 0.5f);
    EXPECT_EQ(host.paid, 1);
    EXPECT_EQ(other->spriteRenderer->GetColor(), FishTileItem::Falling);
    Frames(30);
    EXPECT_LT(other->GetNode().Position().y, from.y - 0.5f) << "it falls";
    Frames(170);
    EXPECT_EQ(otherRef.Get(), nullptr) << "gone 3 s later";
}

TEST_F(PieceTest, APieceUnderTheBladeWhereTheStrokeSetOutIsMetAtItsOwnCentre) {
    // The blade covers the piece where this frame's stroke sets out, so it met the piece there.
    // Carrying the centre along the move and back rounds 0.1 + 1 - 1 to a step right of 0.1,
    // which would read as met from the right and let the stroke pass the piece.
    engine::Node& piece = engine::World::Get().CreateNode("piece");
    piece.SetPosition({0.1f, 40, 0});
    auto& area = piece.AddComponent<engine::BoxCollider2D>();
    area.SetSize({Cell, Cell});
    area.SetIsTrigger(true);
    knife->FollowTo({0.1f, 40, 0});
    Frames(1);
    knife->FollowTo({1.1f, 40, 0});
    const auto* blade = knife->GetNode().GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(blade, nullptr);
    ASSERT_EQ(knife->StrokeMove().x, 1.0f);
    const engine::Vec2 met = knife->NearestWhereMet(*blade, area, {0.1f, 40});
    EXPECT_EQ(met.x, 0.1f);
    EXPECT_EQ(met.y, 40.0f);
}
