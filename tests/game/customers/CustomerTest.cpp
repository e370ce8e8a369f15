// The figure at the counter: its walk in and out with the queue busy meanwhile, the name line
// and hunger bar, the eating bob with its sound, and the help customer without a bar.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/customers/CustomerFixture.h"
#include "localization/LanguageTable.h"

namespace {

// The helpers look the figure up through the queue on each call, so once the next customer has
// arrived they mean the new one. A test that follows a leaving customer has to take its own
// references first.
class CustomerFigureTest : public CustomerTest {
protected:
    Customer& Figure() const { return *queue->customer.Get(); }
    // The bar's frame is the parent of the progress node; hiding it hides the bar as well.
    engine::Node& Frame() const { return *Figure().progress->GetNode().Parent(); }
    float BarWidth() const { return Figure().progress->Size()->x; }
};

TEST_F(CustomerFigureTest, TheHungerLineAndBarClampToTheCustomersHunger) {
    Save(1, 0);  // sort 1: hunger 100
    Start();
    struct Case {
        float value;
        const char* line;
        float share;
    };
    // The share is the value over the hunger of 100, held between 0 and 1: 2.5 gives 0.025, 250 a
    // full bar and -200 an empty one. The text is clamped in the same way and keeps the fraction
    // of 2.5.
    const Case cases[] = {
        {100, "客人1:100", 1}, {50, "客人1:50", 0.5f}, {2.5f, "客人1:2.5", 0.025f},
        {-200, "客人1:0", 0},  {0, "客人1:0", 0},      {250, "客人1:100", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Figure().RefreshProgree(c.value);
        EXPECT_EQ(NameLine(), c.line);
        EXPECT_NEAR(BarWidth(), Figure().barSize.x * c.share, 1e-5);
        // Only the width follows the hunger; the height stays that of the full bar.
        EXPECT_EQ(Figure().progress->Size()->y, Figure().barSize.y);
    }
}

TEST_F(CustomerFigureTest, TheNameLineKeepsEachLanguagesSpacingAfterTheColon) {
    Save(1, 0);
    Start();
    // Reads the language table from the source tree, in binary so that its line ends reach the
    // parser unchanged.
    std::ifstream in(std::string(KELPMOOR_SOURCE_DIR) + "/assets/localization/language.txt", std::ios::binary);
    std::ostringstream shipped;
    shipped << in.rdbuf();
    LocalInit& names = *LocalInit::Instance;
    TableProblem problem;
    names.maps = LanguageTable::Parse(shipped.str(), "language.txt", problem);
    ASSERT_EQ(problem.Written(), "");
    // Parsing has replaced the fixture's names, so the test customer is named again in both
    // columns.
    names.maps["cn"]["cust_1"] = "客人1";
    names.maps["en"]["cust_1"] = "Tabby Cat";
    struct Case {
        const char* column;
        const char* standing;
        const char* eating;
    };
    for (const Case& c : {Case{"cn", "客人1:100", "客人1:2.5"}, Case{"en", "Tabby Cat: 100", "Tabby Cat: 2.5"}}) {
        SCOPED_TRACE(c.column);
        names.LanguageName = c.column;
        // The language is switched while the customer stands there. RefreshName must rewrite the
        // line without being given a hunger, and the next hunger update must keep the same
        // spacing.
        Figure().RefreshName();
        EXPECT_EQ(NameLine(), c.standing);
        Figure().RefreshProgree(2.5f);
        EXPECT_EQ(NameLine(), c.eating);
    }
}

TEST_F(CustomerFigureTest, ANewCustomerWalksInBusyAndShowsItsLabelsWhenItStands) {
    Save(1, 0);
    Start();
    queue->GetNextCustomer();
    // 79 frames are about 1.32 s, just past the moment the next customer is made, so its walk has
    // barely begun.
    Frames(79);  // 1.3 s later the next one is made and starts walking
    ASSERT_EQ(queue->nowSortID, 2);
    EXPECT_TRUE(queue->isBusy);
    EXPECT_FALSE(Figure().textName->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(Frame().ActiveInHierarchy());
    EXPECT_GT(Figure().customer->LocalPosition().x, 1.0f) << "still coming in from the right";
    EXPECT_GE(LastLevel("cutomerCome"), 0) << "the arrival sound";
    // About one more second ends the walk; the labels appear and the queue is free again.
    Frames(62);
    EXPECT_FALSE(queue->isBusy);
    EXPECT_TRUE(Figure().textName->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(Frame().ActiveInHierarchy());
    EXPECT_NEAR(Figure().customer->LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(Figure().rock->LocalPosition().y, 0, 1e-4);
    EXPECT_EQ(NameLine(), "客人2:200");
}

TEST_F(CustomerFigureTest, ALeavingCustomerSinksAwayAndIsDestroyed) {
    Save(1, 0);
    Start();
    // Taken before the customer is sent off, because the queue's own reference moves on to the
    // next one. These references read as empty once the node is destroyed, which the last check
    // relies on.
    engine::NodeRef leaving = Figure().GetNode().Ref();
    engine::NodeRef figure = Figure().customer;
    queue->GetNextCustomer();
    EXPECT_FALSE(Figure().textName->GetNode().ActiveInHierarchy());
    EXPECT_GE(LastLevel("WalkAwaySplash"), 0);
    // After 60 frames, 1 s, the walk of 1.5 s is still running; the 40 frames further down bring
    // it to about 1.67 s.
    Frames(60);
    ASSERT_TRUE(leaving.Get());
    EXPECT_LT(figure->LocalPosition().y, -0.3f);
    EXPECT_GT(figure->LocalEulerAngles().z, 20.0f) << "it turns as it goes";
    Frames(40);
    EXPECT_FALSE(leaving.Get()) << "gone after its 1.5 s walk";
}

TEST_F(CustomerFigureTest, EatingBobsTheFigureAndPlaysTheEatingSound) {
    Save(1, 0);
    Meat({40});
    Start();
    queue->ClickFeed();
    // 40 frames are about 0.67 s, so the figure is caught shortly after the food lands, in the
    // middle of its bob.
    Frames(40);  // the food lands after 0.6 s
    EXPECT_LT(Figure().customer->LocalPosition().x, -0.1f) << "leaning into the food";
    Frames(10);
    EXPECT_GE(LastLevel("customerEat"), 0);
    Frames(20);
    EXPECT_NEAR(Figure().customer->LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(Figure().customer->LocalEulerAngles().z, 0, 1e-3);
    // The piece of 40 takes the hunger from 100 to 60, and the line shows it once the bob is over.
    EXPECT_EQ(NameLine(), "客人1:60");
}

TEST_F(CustomerFigureTest, AHelpCustomerShowsItsNameAloneAndNoBar) {
    Save(HelpSort, 0, HelpSort);
    Start();
    EXPECT_EQ(NameLine(), "客人3");
    EXPECT_FALSE(Frame().ActiveInHierarchy());
    // Even a direct hunger update must not add a number to a help customer's name.
    Figure().RefreshProgree(10);
    EXPECT_EQ(NameLine(), "客人3");
    EXPECT_TRUE(status->needHelp);
}

}  // namespace
