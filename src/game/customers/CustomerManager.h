#pragma once
// Keeps one customer at the counter and turns the player's meat into money. Each feed throws
// the piece of meat closest to the hunger left and lowers the hunger by its quality; a met
// hunger pays, the coins fly to the player and open the coin reward, and the customer leaves
// for one drawn by weight among the unlocked. A rewarded advertisement fills a customer with
// one piece; a customer of type 2 is cleaned of barnacles instead and pays the cleaned share.
// The customer and its hunger are in the save record, so a restart brings back the same one.
//
// `isBusy` serialises everything: arrival and departure, food or money in the air and the
// pause after a feed. Main thread only; seconds are unscaled, positions world units.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "customers/Customer.h"
#include "engine/core/NodeRef.h"
#include "save/FishData.h"
#include "services/SceneSingleton.h"
#include "tables/ICustomerConfig.h"

class CustomerManager : public SceneSingleton<CustomerManager> {
public:
    /// Sort ids a saved customer is clamped to.
    static constexpr int MinSortId = 1;
    static constexpr int MaxSortId = 15;
    static constexpr float ThrowSeconds = 0.6f;
    /// Height of a throw's middle point over the higher end.
    static constexpr float ThrowArc = 0.8f;
    /// Pause after food lands before the next feed or the payment.
    static constexpr float DigestSeconds = 0.4f;
    /// From a customer's departure to the next one's creation.
    static constexpr float NextSeconds = 1.3f;
    /// Height of the busy message above the usual toast.
    static constexpr float BusyTipOffset = 100;

    engine::NodeRef customerParent;
    /// Where thrown food starts and payments land.
    engine::NodeRef startFeed;
    engine::ComponentRef<Customer> customer;
    ICustomerConfig customerConfig;
    bool isBusy = false;
    int nowSortID = 1;
    const std::array<std::string, 7> busyTips{"小可爱吃得太急啦！稍等片刻！", "等它消化一下再继续美味投喂吧～",
                                              "小肚子快 “罢工” 啦！歇一歇！", "心急吃不了热豆腐～正在享受美食中！",
                                              "投喂能量正在 “充电” 中！",     "等冷却倒计时结束，再给它爱的投食吧！",
                                              "别着急～吃东西也需要时间！"};

    void Awake() override;
    /// Restores the saved customer (custId clamped to [1, 15]) in place.
    void Start() override;

    /// Feeds the piece of meat closest to the hunger left.
    void ClickFeed();
    /// Offers a rewarded advertisement that fills the customer with one piece.
    void ClickFeedWithAd();
    /// The advertisement's reward: the first piece, whatever its quality, fills the customer.
    void FeedWithAd();
    /// Opens the barnacle screen.
    void ClickHelp();
    /// Pays `ratio` (0 to 1) of the customer's cash, rounded half to even.
    void HelpBack(float ratio);
    /// Sends the customer away; a new one arrives NextSeconds later.
    void GetNextCustomer();
    void ShowBusyTip();

    void CreateCustomer(bool getNew);
    /// Draws `nowSortID` by weight among the unlocked customers other than the current one;
    /// serving the newest unlocked customer unlocks the next.
    void GetRandomCustomer();
    /// The first entry closest to `target`; nullptr for an empty meat list.
    FishData* GetClosestMeat(int target);
    /// The food template's key for a piece of quality `value`.
    static std::string LoadFood(int value);
    /// Throws the payment `num` to the player, then the coin reward and the next customer.
    void GetMoney(int num);

    /// Customer records that can come to the counter: those with a registered template.
    /// Others are logged once, at Start, and never drawn.
    std::vector<ICustomerConfig> DrawableCustomers() const;

private:
    /// Flies `object` along the throw curve from `from` to `to`, then runs `arrived`.
    void Throw(engine::Node& object, engine::Vec3 from, engine::Vec3 to, std::function<void()> arrived);
    /// Creates `key` under this object and throws it; `arrived` runs after it is destroyed.
    void ThrowTemplate(const std::string& key, engine::NodeRef from, engine::NodeRef to, std::function<void()> arrived);
    /// After food landed: bob, bar, then the pause and `then`.
    void FoodArrived(std::function<void()> then);
    bool RefuseWhenBusyOrNoMeat();
};

/// Nearest integer, an exact half going to the even neighbour (7.5 gives 8, 2.5 gives 2).
inline int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }
