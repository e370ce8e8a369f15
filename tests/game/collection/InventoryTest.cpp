// The inventory: fish counted per species in two columns, the left entries sized by the
// species, meat listed piece by piece in stock order, and empty columns.
#include <gtest/gtest.h>

#include "collection/InventoryView.h"
#include "collection/InventoryViewBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/EconomyFixture.h"

// Shows the inventory for a stock that the test puts into Data first, then reads each column back
// as pairs of label and height, so a whole column is compared at once. The stock has to be in
// place before Open, as the entries are made when the view is shown.
class InventoryTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto species = [](int id, int type, float size) {
            IFishConfig f;
            f.id = id;
            f.type = type;
            f.size = size;
            return f;
        };
        // Species 1 and 3, both of type 1, land in the left column and species 2, of type 2, in
        // the right. The sizes 0.5 and 3.0 go past the lower and upper height limits.
        config->fishConfigs = {species(1, 1, 0.5f), species(2, 2, 1.0f), species(3, 1, 3.0f)};
        BuildInventoryView(*canvas);
        Frames(1);
    }
    void Open(InventoryType type) {
        InventoryView::Instance->Show(type);
        Frames(20);
    }
    struct Entry {
        std::string label;
        float height;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> Column(const std::vector<engine::NodeRef>& objs) const {
        std::vector<Entry> entries;
        for (const auto& ref : objs) {
            const engine::Node* node = ref.Get();
            entries.push_back({node->Find("count/countLabel")->GetComponent<engine::Text>()->GetText(),
                               node->GetComponent<engine::RectTransform>()->SizeDelta().y});
        }
        return entries;
    }
    static FishData Fish(int id, int value = 0) { return FishData{.id = id, .value = value}; }
};

TEST_F(InventoryTest, TheBagIsCountedPerSpeciesInTwoColumns) {
    Data().dataMap.unscaledFishes = {Fish(1), Fish(2), Fish(1), Fish(3), Fish(1)};
    Open(InventoryType::Fish);
    const auto* view = InventoryView::Instance;
    // Unlimited, the heights would be 80 and 480. The three scattered Fish(1) become a single
    // entry, "X3".
    EXPECT_EQ(Column(view->leftObjs), (std::vector<Entry>{{"X3", 100}, {"X1", 400}}))
        << "0.5 x 160 is raised to 100, 3.0 x 160 held at 400";
    // An ASSERT, because front() on an empty column would be undefined.
    ASSERT_EQ(view->rightObjs.size(), 1u);
    EXPECT_EQ(Column(view->rightObjs).front().label, "X1");
}

TEST_F(InventoryTest, MeatIsListedInStockOrder) {
    // Species 1 appears twice and is not merged: meat is labelled with each piece's value, and
    // both columns keep the stock's order.
    Data().dataMap.scaledFishes = {Fish(1, 12), Fish(3, 5), Fish(2, 9), Fish(1, 20)};
    Open(InventoryType::Food);
    const auto* view = InventoryView::Instance;
    std::vector<std::string> left, right;
    for (const auto& e : Column(view->leftObjs)) left.push_back(e.label);
    for (const auto& e : Column(view->rightObjs)) right.push_back(e.label);
    EXPECT_EQ(left, (std::vector<std::string>{"12", "5", "20"}));
    EXPECT_EQ(right, std::vector<std::string>{"9"});
}

TEST_F(InventoryTest, AnEmptyStockShowsEmptyColumnsAndReopeningRebuilds) {
    // The first opening fills the left column, so finding it empty later shows that the old
    // entries were removed.
    Data().dataMap.unscaledFishes = {Fish(1)};
    Open(InventoryType::Fish);
    InventoryView::Instance->Hide();
    Frames(20);
    Data().dataMap.unscaledFishes.clear();
    for (InventoryType type : {InventoryType::Fish, InventoryType::Food}) {
        Open(type);
        EXPECT_TRUE(InventoryView::Instance->leftObjs.empty());
        EXPECT_TRUE(InventoryView::Instance->rightObjs.empty());
        InventoryView::Instance->Hide();
        Frames(20);
    }
}
