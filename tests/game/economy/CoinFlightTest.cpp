// Paid money flying to the money counter: the record has it at once, the counter only as the
// coins land, and the coins bring exactly what was paid.
#include <gtest/gtest.h>

#include <string>

#include "economy/CoinFlight.h"
#include "economy/MoneyItem.h"
#include "game/economy/EconomyFixture.h"

class CoinFlightTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::World::BuildScope scope;
        engine::Node& node = world.CreateNode("counter");
        counter = &node.AddComponent<MoneyItem>();
        counter->mType = GameConfig::MoneyType::Money;
        counter->numLabel = RefTo(node.AddComponent<engine::Text>());
        flight = &BuildCoinFlight(nullptr, &node);
    }
    /// Pays `amount` the way the payers do: held, added, flown from the screen's middle.
    void Pay(int amount) {
        CoinFlight::Hold(amount);
        Data().AddMoney(amount);
        flight->Fly({}, amount);
    }
    int Shown() const { return std::stoi(TextAt("counter")); }

    MoneyItem* counter = nullptr;
    CoinFlight* flight = nullptr;
};

TEST_F(CoinFlightTest, TheCounterTicksUpAsTheCoinsLandWhileTheRecordHasTheMoneyAtOnce) {
    Data().dataMap.money = 100;
    counter->RefreshUI();
    Frames(40);
    ASSERT_EQ(Shown(), 100);
    Pay(80);
    EXPECT_EQ(Data().Money(), 180);
    EXPECT_EQ(flight->Flying(), CoinFlight::MaxCoins);
    Frames(40);  // two thirds of a second: the first coins are in
    const int partway = counter->number;
    EXPECT_GT(partway, 100);
    EXPECT_LT(partway, 180) << "the last coins are still in the air";
    Frames(90);
    EXPECT_EQ(flight->Flying(), 0);
    EXPECT_EQ(CoinFlight::HeldMoney(), 0);
    EXPECT_EQ(Shown(), 180);
}

TEST_F(CoinFlightTest, TheCoinsBringExactlyThePayment) {
    struct Case {
        int amount;
        int coins;
    };
    for (const Case c : {Case{1, 1}, Case{5, 5}, Case{8, 8}, Case{1003, 8}}) {
        SCOPED_TRACE(c.amount);
        Data().dataMap.money = 0;
        counter->RefreshUI();
        Frames(40);
        Pay(c.amount);
        EXPECT_EQ(flight->Flying(), c.coins);
        Frames(120);
        EXPECT_EQ(CoinFlight::HeldMoney(), 0);
        EXPECT_EQ(counter->number, c.amount);
    }
}

TEST_F(CoinFlightTest, WithoutTheFlightTheCounterShowsEverythingAtOnce) {
    Data().dataMap.money = 10;
    counter->RefreshUI();
    Frames(40);
    world.Destroy(flight->GetNode());
    Frames(1);
    CoinFlight::Hold(30);  // nothing to hold it: no coins will come
    Data().AddMoney(30);
    Frames(40);
    EXPECT_EQ(Shown(), 40);
}
