/*
 * Runs the counter as a chain of timed steps: create a customer, throw food, take payment, send
 * the customer off, create the next. A step usually starts a tween whose completion callback
 * starts the following one, and isBusy stays set across those gaps so that no second feed gets in.
 * Start enters the chain with the saved customer, while GetNextCustomer re-enters it with a newly
 * drawn one. The hunger lives in GameData and is lowered when food is thrown; the figure's bar
 * follows when the food lands. Callbacks hold component references and look the manager up again,
 * since it may be gone by then.
 */
#include "customers/CustomerManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "economy/MainView.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "fishing/CoinRewardView.h"
#include "localization/Localised.h"
#include "platform/AdsBridge.h"
#include "save/GameData.h"
#include "scraping/HelpView.h"
#include "services/GameCalls.h"
#include "services/ResourceManager.h"
#include "startup/GameStatus.h"
#include "tables/ConfigInit.h"

namespace {

// The availability check and the loading both build their key here, and it must match the key that
// RegisterCustomerTemplates registers.
std::string TemplateKey(const ICustomerConfig& c) { return fmt::format("prefab/customer/{}", c.id); }

// Points into the caller's vector, so that vector must outlive the result. If two records share a
// sort id, the first one wins.
const ICustomerConfig* Record(int sortId, const std::vector<ICustomerConfig>& drawable) {
    for (const ICustomerConfig& c : drawable)
        if (c.sortId == sortId) return &c;
    return nullptr;
}

}  // namespace

void CustomerManager::Awake() { Publish(); }

// Builds a fresh list of copies on each call, in table order; it is empty while ConfigInit does
// not exist.
std::vector<ICustomerConfig> CustomerManager::DrawableCustomers() const {
    std::vector<ICustomerConfig> drawable;
    if (!ConfigInit::Instance) return drawable;
    for (const ICustomerConfig& c : ConfigInit::Instance->CustomerConfigs())
        if (engine::Prefabs::Has(TemplateKey(c))) drawable.push_back(c);
    return drawable;
}

// Repairs the saved numbers before anything is shown. A saved custId of 20 becomes 15 with a
// warning, while 0 becomes 1 silently.
void CustomerManager::Start() {
    GameData& data = GameData::Single();
    const auto drawable = DrawableCustomers();
    if (ConfigInit::Instance)
        for (const ICustomerConfig& c : ConfigInit::Instance->CustomerConfigs())
            if (!Record(c.sortId, drawable))
                engine::Log::Error("顾客{}没有模板 {}，不会出现", c.sortId, TemplateKey(c));

    // 0 is the normal mark of a customer being replaced; anything else outside is damage.
    nowSortID = std::clamp(data.CustId(), MinSortId, MaxSortId);
    if (data.CustId() != 0 && data.CustId() != nowSortID)
        engine::Log::Warning("存档的顾客custId={}超出范围，改为{}", data.CustId(), nowSortID);
    // The saved hunger belonged to another customer. Setting it to 0 makes CreateCustomer fill in
    // the replacement's own degree.
    if (!Record(nowSortID, drawable) && !drawable.empty()) {
        engine::Log::Warning("存档的顾客custId={}不可用，改为{}", nowSortID, drawable.front().sortId);
        nowSortID = drawable.front().sortId;
        data.SetCustHunger(0);
    }
    // Serving the 15th customer unlocks index 16, which means "all unlocked".
    const int maxIndex = std::clamp(data.CustMax(), MinSortId, MaxSortId + 1);
    if (maxIndex != data.CustMax()) {
        engine::Log::Warning("存档的customerMaxIndex={}超出范围，改为{}", data.CustMax(), maxIndex);
        data.SetCustMax(maxIndex);
    }
    // CreateCustomer(false) does not write the id itself, so the corrected one has to be stored
    // here.
    data.SetCustId(nowSortID);
    CreateCustomer(false);
}

// With getNew a customer is drawn, saved and walks in; without it the one in nowSortID stands
// there at once. Both failure exits clear isBusy, because the departure that led here set it and
// no figure would arrive to release it.
void CustomerManager::CreateCustomer(bool getNew) {
    GameCalls::Sound("Bell");
    if (getNew) GetRandomCustomer();
    GameData& data = GameData::Single();
    const auto drawable = DrawableCustomers();
    const ICustomerConfig* record = Record(nowSortID, drawable);
    if (!record) {
        engine::Log::Error("没有可以出场的顾客（sortId {}）", nowSortID);
        isBusy = false;
        return;
    }
    customerConfig = *record;
    // Zero hunger means that none is recorded yet, so a restored customer starts at its full
    // degree. Any other saved value is kept, which preserves a half-fed customer.
    if (data.CustHunger() == 0) data.SetCustHunger(customerConfig.degree);
    // Saved before the figure is built, so quitting during the walk-in brings back this same
    // customer.
    if (getNew) {
        data.SetCustHunger(customerConfig.degree);
        data.SetCustId(nowSortID);
        data.SaveData();
    }

    auto object = ResourceManager::Single().LoadObject(TemplateKey(customerConfig));
    engine::Node* node = object ? object->Instantiate(customerParent.Get()) : nullptr;
    Customer* figure = node ? node->GetComponent<Customer>() : nullptr;
    if (!figure) {
        engine::Log::Error("顾客模板 {} 没有Customer", TemplateKey(customerConfig));
        isBusy = false;
        return;
    }
    // The figure reads its type and hunger limit from this record, so it has to be set before the
    // calls below.
    figure->customerConfig = customerConfig;
    customer = RefTo(*figure);
    if (getNew) {
        figure->OnCome();
    } else {
        figure->AppearImmediately();
    }
    // A restored customer may be partly fed, so the bar takes the saved hunger, not the full
    // degree.
    figure->RefreshProgree(static_cast<float>(data.CustHunger()));

    if (GameStatus::Instance) GameStatus::Instance->needHelp = customerConfig.type == 2;
    if (MainView::Instance) MainView::Instance->JustSetFeedIcon();
}

// A weighted draw by running sum. If customer 3 leaves while CustMax is 3, CustMax becomes 4 and
// the candidates are 1, 2 and 4. With weights 10, 30 and 60 the total is 100, and r = 35 passes 10
// and stops at 40, which picks customer 2.
void CustomerManager::GetRandomCustomer() {
    GameData& data = GameData::Single();
    if (nowSortID == data.CustMax()) data.SetCustMax(data.CustMax() + 1);
    std::vector<ICustomerConfig> candidates;
    int total = 0;
    for (const ICustomerConfig& c : DrawableCustomers()) {
        if (c.sortId == nowSortID || c.sortId > data.CustMax()) continue;
        candidates.push_back(c);
        // A negative weight counts as 0 here and in the loop below; both must treat it alike or
        // the running sum would not end at the total.
        total += std::max(c.weight, 0);
    }
    // nowSortID stays as it was, so the same customer comes back.
    if (candidates.empty() || total <= 0) return;
    const int r = engine::Random::Range(0, total);
    int sum = 0;
    for (const ICustomerConfig& c : candidates) {
        sum += std::max(c.weight, 0);
        // The strict comparison keeps a customer of weight 0 from being drawn, as it adds nothing
        // to the sum.
        if (r < sum) {
            nowSortID = c.sortId;
            return;
        }
    }
}

// The pointer leads into the saved meat list and is good only until that list changes. On a tie
// the earlier piece stays: for target 1000, a 900 listed before an 1100 wins. Distances use long
// long so that the subtraction cannot overflow int.
FishData* CustomerManager::GetClosestMeat(int target) {
    auto& meats = GameData::Single().FishMeats();
    if (meats.empty()) return nullptr;
    FishData* best = &meats.front();
    long long bestDistance = std::llabs(static_cast<long long>(best->value) - target);
    for (FishData& meat : meats) {
        const long long distance = std::llabs(static_cast<long long>(meat.value) - target);
        if (distance < bestDistance) {
            best = &meat;
            bestDistance = distance;
        }
    }
    return best;
}

// Upper bounds are inclusive: 1000 gives food_1 and 1001 gives food_2. The four keys must match
// those made by RegisterFood.
std::string CustomerManager::LoadFood(int value) {
    if (value <= 1000) return "prefab/other/food_1";
    if (value <= 2000) return "prefab/other/food_2";
    if (value <= 3000) return "prefab/other/food_3";
    return "prefab/other/food_4";
}

// Returns true when the click must be dropped, after telling the player why.
bool CustomerManager::RefuseWhenBusyOrNoMeat() {
    if (isBusy) {
        ShowBusyTip();
        return true;
    }
    if (GameData::Single().FishMeatCount() <= 0) {
        GameCalls::Toast(Localised("nofood", "没有食物"));
        return true;
    }
    return false;
}

// With hunger 2500, a piece of 1800 leaves 700: after the pause the queue opens again and the game
// is saved. Once the hunger is 0 or less, GetMoney takes over and isBusy stays set.
void CustomerManager::ClickFeed() {
    if (RefuseWhenBusyOrNoMeat()) return;
    isBusy = true;
    GameData& game = GameData::Single();
    FishData* meat = GetClosestMeat(game.CustHunger());
    // Copied first, because removing the piece ends the life of what `meat` points to.
    const int value = meat->value;
    game.RemoveMeat(*meat);
    game.SetCustHunger(game.CustHunger() - value);
    GameCalls::Sound("Meat");
    auto self = RefTo(*this);
    ThrowTemplate(LoadFood(value), startFeed, customer ? customer->feedPos : engine::NodeRef{}, [self] {
        if (CustomerManager* m = self.Get())
            m->FoodArrived([self] {
                CustomerManager* m = self.Get();
                if (!m) return;
                if (GameData::Single().CustHunger() <= 0) {
                    m->GetMoney(m->customerConfig.cash);
                } else {
                    m->isBusy = false;
                    GameData::Single().SaveData();
                }
            });
    });
}

void CustomerManager::ClickFeedWithAd() {
    engine::Log::Info("ClickFeedWithAd");
    if (RefuseWhenBusyOrNoMeat()) return;
    auto self = RefTo(*this);
    AdsBridge::Instance().ShowReward(
        AdKeys::key1,
        [self] {
            if (CustomerManager* m = self.Get()) m->FeedWithAd();
        },
        nullptr);
}

void CustomerManager::FeedWithAd() {
    GameData& game = GameData::Single();
    // The reward may come back after the stock was emptied another way: nothing to throw.
    if (game.FishMeatCount() <= 0) {
        GameCalls::Toast(Localised("nofood", "没有食物"));
        return;
    }
    isBusy = true;
    game.RemoveMeat(game.FishMeats().front());
    // The piece's own value is ignored: zero hunger always leads to payment, and the 4000 below
    // selects the food_4 picture.
    game.SetCustHunger(0);
    GameCalls::Sound("Meat");
    auto self = RefTo(*this);
    ThrowTemplate(LoadFood(4000), startFeed, customer ? customer->feedPos : engine::NodeRef{}, [self] {
        if (CustomerManager* m = self.Get())
            m->FoodArrived([self] {
                if (CustomerManager* m = self.Get()) {
                    m->isBusy = false;
                    m->GetMoney(m->customerConfig.cash);
                }
            });
    });
}

// Callers lower the hunger before the throw, so the bar drawn here already shows the new value.
// `then` is scheduled even if the figure is gone, so the chain goes on.
void CustomerManager::FoodArrived(std::function<void()> then) {
    if (Customer* c = customer.Get()) {
        c->GetFood();
        c->RefreshProgree(static_cast<float>(GameData::Single().CustHunger()));
    }
    engine::Tweens::DelayedCall(DigestSeconds, std::move(then), true, RefTo(*this));
}

void CustomerManager::ClickHelp() {
    if (isBusy) {
        ShowBusyTip();
        return;
    }
    // Returning before Hide keeps the main screen up when there is no barnacle screen to replace
    // it.
    if (!HelpView::Instance) return;
    HelpView::Instance->Show();
    if (MainView::Instance) MainView::Instance->Hide();
}

// A cash of 150 at ratio 0.75 is 112.5 and pays 112. A ratio of 0 still goes through GetMoney, so
// the customer leaves even when nothing is paid.
void CustomerManager::HelpBack(float ratio) {
    const float share = std::clamp(ratio, 0.0f, 1.0f);
    const int num = RoundHalfEven(static_cast<double>(customerConfig.cash) * share);
    engine::Log::Info("帮助顾客：比例 {} 付款 {}", share, num);
    GetMoney(num);
}

void CustomerManager::GetMoney(int num) {
    // HelpBack comes here without having set it.
    isBusy = true;
    GameCalls::Sound("Money_1");
    auto self = RefTo(*this);
    ThrowTemplate("prefab/other/money", customer ? customer->feedPos : engine::NodeRef{}, startFeed, [self, num] {
        // Paid and saved before the popup offers it, so quitting with the popup open keeps the
        // money; the popup's plain claim then adds nothing more, the tripled one twice more.
        GameData& data = GameData::Single();
        data.AddMoney(num);
        data.SaveData();
        if (CoinRewardView::Instance) CoinRewardView::Instance->Show(num, num);
        if (CustomerManager* m = self.Get()) m->GetNextCustomer();
    });
}

// Only the saved id is cleared. nowSortID keeps the departing customer, which GetRandomCustomer
// needs in order to exclude it and to decide on the unlock.
void CustomerManager::GetNextCustomer() {
    isBusy = true;
    if (Customer* c = customer.Get()) c->OnLeave();
    GameData& data = GameData::Single();
    data.SetCustId(0);
    data.SetCustHunger(0);
    auto self = RefTo(*this);
    // NextSeconds (1.3) is shorter than Customer::LeaveSeconds (1.5), so the newcomer is created
    // before that walk-off time is over.
    engine::Tweens::DelayedCall(
        NextSeconds,
        [self] {
            if (CustomerManager* m = self.Get()) m->CreateCustomer(true);
        },
        true, self);
}

// Text keys count from 1 and the array from 0: pick 2 pairs busytip_3 with busyTips[2]. The index
// relies on Range leaving out its upper end.
void CustomerManager::ShowBusyTip() {
    const int pick = engine::Random::Range(0, static_cast<int>(busyTips.size()));
    GameCalls::Toast(Localised(fmt::format("busytip_{}", pick + 1), busyTips[static_cast<std::size_t>(pick)]),
                     BusyTipOffset);
}

void CustomerManager::ThrowTemplate(const std::string& key, engine::NodeRef from, engine::NodeRef to,
                                    std::function<void()> arrived) {
    auto object = ResourceManager::Single().LoadObject(key);
    engine::Node* node = object ? object->Instantiate(&GetNode()) : nullptr;
    // Without its picture the throw still takes its time, so the queue's rhythm stays.
    if (!node) {
        engine::Tweens::DelayedCall(ThrowSeconds, std::move(arrived), true, RefTo(*this));
        return;
    }
    // An end whose node is missing, such as the feedPos of a customer that is gone, falls back to
    // the manager's own position.
    const auto position = [this](const engine::NodeRef& ref) {
        const engine::Node* n = ref.Get();
        return n ? n->Position() : GetNode().Position();
    };
    Throw(*node, position(from), position(to), std::move(arrived));
}

// From (-2, 3) to (4, 5) the middle point is (1, 5.8): halfway across and ThrowArc above the
// higher end.
void CustomerManager::Throw(engine::Node& object, engine::Vec3 from, engine::Vec3 to, std::function<void()> arrived) {
    object.SetPosition(from);
    const engine::Vec3 middle{(from.x + to.x) / 2, std::max(from.y, to.y) + ThrowArc, 0};
    auto ref = object.Ref();
    engine::Tweens::Path(object, {from, middle, to}, ThrowSeconds, engine::Space::World)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([ref, arrived = std::move(arrived)] {
            if (engine::Node* n = ref.Get()) engine::World::Get().Destroy(*n);
            if (arrived) arrived();
        });
}
