// The stock counters: they count to every new value with a pop, stay still when nothing
// changed, and show "Unlimited" for bait on a day of unlimited bait.
#include <gtest/gtest.h>

#include "economy/MoneyItem.h"
#include "economy/MoneyItemMax.h"
#include "engine/tween/Tweens.h"
#include "game/economy/EconomyFixture.h"

// Checks how a counter follows the player record, both while its animation runs and after it has
// settled. Make puts the label and the counter on one node, so the text can be read by path. One
// frame shows an animation under way, and 40 frames are enough for it to end.
class MoneyItemTest : public EconomyTest {
protected:
    template <typename Counter>
    Counter& Make(GameConfig::MoneyType type) {
        engine::World::BuildScope scope;
        engine::Node& node = world.CreateNode("counter");
        auto& label = node.AddComponent<engine::Text>();
        auto& counter = node.AddComponent<Counter>();
        // Type and label are set while the build scope is still open, so the counter has both
        // before its first frame.
        counter.mType = type;
        counter.numLabel = RefTo(label);
        return counter;
    }
    std::string Shown() const { return TextAt("counter"); }
    float Scale() const { return world.FindPath("counter")->LocalScale().x; }
};

TEST_F(MoneyItemTest, TheFirstRefreshCountsUpFromMinusOne) {
    Data().dataMap.money = 12345;
    auto& money = Make<MoneyItem>(GameConfig::MoneyType::Money);
    money.useformat = true;
    Frames(1);
    EXPECT_LT(Scale(), 1.0f) << "it pops from half size";
    EXPECT_GT(money.number, -1);
    EXPECT_LT(money.number, 12345);
    Frames(40);
    // The number keeps the exact value; only the text is shortened to 12.3K.
    EXPECT_EQ(money.number, 12345);
    EXPECT_EQ(Shown(), "12.3K");
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(MoneyItemTest, AnUnchangedCounterDoesNotAnimate) {
    auto& bait = Make<MoneyItem>(GameConfig::MoneyType::Bait);
    Frames(40);
    ASSERT_EQ(Shown(), "5");
    Data().AddMoney(10);  // raises the event, bait unchanged
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // Kill returns how many tweens it stopped, so 0 shows that the event started none on this
    // counter.
    EXPECT_EQ(engine::Tweens::Kill(RefTo(bait)), 0);
}

TEST_F(MoneyItemTest, CountersWithALimitShowBoth) {
    struct Case {
        GameConfig::MoneyType type;
        const char* text;
    };
    Data().dataMap.unscaledFishes = {FishData{.id = 1}, FishData{.id = 1}};
    Data().dataMap.scaledFishes = {FishData{.id = 1}};
    for (const auto& c :
         {Case{GameConfig::MoneyType::FishCount, "3/20"}, Case{GameConfig::MoneyType::FishMeatCount, "1/20"}}) {
        SCOPED_TRACE(c.text);
        auto& counter = Make<MoneyItemMax>(c.type);
        Frames(40);
        // This adds to the plain vector and notifies nobody; the counter has to pick it up
        // together with the new capacity. Fish go from 2 to 3, while the one scaled fish stays at
        // 1.
        Data().dataMap.unscaledFishes.push_back(FishData{.id = 1});
        Data().AddBagCapacity();  // the limit alone changes at once, the count follows
        Frames(1);
        EXPECT_EQ(counter.maxCount, 20);
        Frames(40);
        EXPECT_EQ(Shown(), c.text);
        Data().dataMap.unscaledFishes.pop_back();
        // Back to 10, so that the second case also grows to 20.
        Data().dataMap.bagCapacity = 10;
        world.Destroy(counter.GetNode());
        Frames(1);
    }
}

TEST_F(MoneyItemTest, UnlimitedBaitShowsTheText) {
    Make<MoneyItem>(GameConfig::MoneyType::Bait);
    Frames(40);
    Data().SetBaitTime();
    // One frame is enough because the text replaces the number without counting.
    Frames(1);
    EXPECT_EQ(Shown(), "Unlimited");
}
