// The driver's view of the counter: who stands there, how hungry, whether the queue is busy,
// the guide's step and, while the barnacle screen is open, the share cleaned so far and where
// the barnacles still are.
#include "customers/CustomerState.h"

#include "customers/CustomerManager.h"
#include "customers/Tourist.h"
#include "engine/driver/Driver.h"
#include "fishing/FishingLogic.h"
#include "save/GameData.h"
#include "scraping/HelpView.h"
#include "scraping/PieceSpotsState.h"

void RegisterCustomerState() {
    engine::Driver::AddStateField("customer", []() -> engine::Json {
        const CustomerManager* queue = CustomerManager::Instance;
        if (!queue) return nullptr;
        const ICustomerConfig& config = queue->customerConfig;
        engine::Json state = engine::Json::object();
        state.get_ref<engine::Json::object_t&>().reserve(9);  // room for every field below at once
        state["sortId"] = queue->nowSortID;
        state["id"] = config.id;
        state["type"] = config.type;
        const Customer* figure = queue->customer.Get();
        state["name"] = figure ? figure->DisplayName() : std::string{};
        state["hunger"] = GameData::Single().CustHunger();
        state["isBusy"] = queue->isBusy;
        const Tourist* guide = FishingLogic::Instance ? FishingLogic::Instance->tourist.Get() : nullptr;
        state["touristIndex"] = guide ? engine::Json(guide->nowIndex) : engine::Json(nullptr);
        const HelpView* help = HelpView::Instance;
        const bool cleaning = help && help->Shown();
        state["barnacleShare"] = cleaning ? engine::Json(help->CleanedShare()) : engine::Json(nullptr);
        state["barnacleBoard"] =
            cleaning ? PieceSpots(help->nowCustomerObj.Get(), help->scrapeWord.Get()) : engine::Json(nullptr);
        return state;
    });
}
