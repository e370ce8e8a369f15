/*
 * Switches the HUD between deck and fishing panels and turns presses into calls on the fishing
 * logic, the walking figure, the save data and the screens wired into `links`. The zone the figure
 * stands in arrives through RefreshActionUI, which stores `actionIndex`; ClickGoFishing later acts
 * on that stored value. During a cast the counts, depth and time are pushed in from outside, while
 * RefreshUI pulls bag and depth figures from GameData. Labels and nodes are resolved from their
 * references at each use, so one that is gone is skipped.
 */
#include "economy/MainView.h"

#include <fmt/format.h>

#include "economy/CastJuice.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "fishing/FishingLogic.h"
#include "fishing/PlayerMove.h"
#include "localization/LocalInit.h"
#include "localization/Localised.h"
#include "platform/AdsBridge.h"
#include "save/BagRules.h"
#include "save/GameData.h"
#include "services/GameCalls.h"
#include "startup/GameStatus.h"
#include "tables/ConfigInit.h"
#include "tables/GameConfig.h"
#include "ui/DisplaySettings.h"
#include "ui/Notice.h"
#include "ui/SettingView.h"
#include "ui/ShareView.h"

namespace {

bool debugCommands = false;

constexpr float PressedArrowAlpha = 0.5f;
constexpr float PressedArrowScale = 0.8f;

void SetText(const engine::ComponentRef<engine::Text>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

void SetActive(const engine::NodeRef& node, bool active) {
    if (auto* n = node.Get()) n->SetActive(active);
}

// The scene links every screen; a missing link is a wiring fault, reported as one.
void NotLinked(const char* what) { engine::Log::Error("主界面：没有连接{}", what); }

// A link to another screen: missing, the press is only reported.
template <typename F, typename... A>
bool Ask(const F& link, const char* what, A&&... args) {
    // The result tells the caller whether the link ran, so that follow-up steps can depend on it,
    // as hiding the HUD for the scraping screen does.
    if (!link) {
        NotLinked(what);
        return false;
    }
    link(std::forward<A>(args)...);
    return true;
}

// A popup: its show clicks, so a missing one clicks here.
template <typename F, typename... A>
void ShowScreen(const F& link, const char* what, A&&... args) {
    if (!Ask(link, what, std::forward<A>(args)...)) GameCalls::Click();
}

}  // namespace

void SetDebugCommands(bool on) { debugCommands = on; }
bool DebugCommands() { return debugCommands; }

void MainView::Awake() {
    Publish();
    // Show and hide need a content node; an unset one falls back to the view's own node, the same
    // one BuildMainView sets.
    if (!content) content = GetNode().Ref();
}

void MainView::Start() {
    SetActive(editorPanel, DebugCommands());
    // Goes through GoFishing instead of setting the panels directly, so the steering arrows,
    // toasts and catch count are reset with them.
    GoFishing(false);
    SetActive(ttRukou, false);
    if (auto* icon = recordIcon.Get()) icon->GetNode().SetActive(false);
    SetActive(recodePanel, false);
    Show();
}

void MainView::Show() {
    GameCalls::Music("AboveWater");
    ShowWithoutAnim();
    RefreshUI();
}

void MainView::Hide() { HideWithoutAnim(); }

void MainView::RefreshUI() {
    const int capacity = GameData::Single().MaxBagCapacity();
    SetText(tCapAdCount, fmt::format("{}/{}", BagRules::ExpansionsOf(capacity), BagRules::MostExpansions));
    // At the ceiling there is no place left to add, so the button goes. The reward callback in
    // ClickDoubleBag checks the same limit again.
    SetActive(btnDoubleBag, capacity < BagRules::CapacityCeiling);
    // Before the localisation exists the caption is blank: a depth of 35 then reads ": 35 m", with
    // the number in colour.
    const std::string caption = LocalInit::Instance ? LocalInit::Instance->Get("maxdepth") : std::string{};
    SetText(tMaxDepth, fmt::format("{}: <color={}>{}</color> m", caption, DisplaySettings::Single().DepthOnLight(),
                                   GameData::Single().MaxDepth()));
}

void MainView::GoFishing(bool fishing) {
    SetActive(mainPanel, !fishing);
    SetActive(fishPanel, fishing);
    // An arrow hidden while held never hears its release; it starts the next cast unpressed.
    SteerArrow(leftArrow.Get(), false);
    SteerArrow(rightArrow.Get(), false);
    CastJuice::LiftToasts(fishing);
    // A new cast counts from nothing. If the last one ended at 7 and the first count sent were 1,
    // the test 1 > 7 would fail and that catch would not pop.
    if (fishing) catchesShown = 0;
}

bool MainView::CustomerNeedsHelp() const { return GameStatus::Instance && GameStatus::Instance->needHelp; }

void MainView::RefreshActionUI(int index) {
    // Without the icon nothing changes, and `actionIndex` keeps its old value.
    if (!actionIcon) return;
    actionIndex = index;
    // The feeding zone sends 3; when the customer needs help it is stored as 4, so a press runs
    // the help branch and the advertisement button stays hidden.
    if (index == 3 && CustomerNeedsHelp()) actionIndex = 4;
    if (auto* ad = feedWithAd.Get()) ad->GetNode().SetActive(actionIndex == 3 && !CustomerNeedsHelp());
    if (engine::Node* button = action.Get()) {
        // Ends a grow or shrink still running, so that leaving a zone and quickly returning does
        // not set two scale tweens against each other.
        engine::Tweens::Kill(*button);
        // With no action the button is scaled to 0, not deactivated; HudLayout::FullFootprint can
        // then still measure the place it will need.
        engine::Tweens::Scale(*button, actionIndex <= 0 ? 0.0f : 1.0f, ActionScaleSeconds).SetUpdate(true);
    }
    // At 0 the sprite is left alone, so the button shrinks away with the picture it had.
    if (actionIndex > 0) {
        if (actionIndex < static_cast<int>(actions.size())) actionIcon->SetSprite(actions[actionIndex]);
        JustSetFeedIcon();
    }
}

// Serves a change in the customer's need while the figure stays in its zone: 3 and 4 swap in
// either direction, while 0, 1 and 2 stay as they are.
void MainView::JustSetFeedIcon() {
    const bool help = CustomerNeedsHelp();
    auto icon = [this](int index) {
        // An index past the list gives an empty sprite pointer instead of reading out of range.
        return index < static_cast<int>(actions.size()) ? actions[index] : std::shared_ptr<engine::Sprite>{};
    };
    if (actionIndex == 3 || actionIndex == 4) {
        actionIndex = help ? 4 : 3;
        if (auto* image = actionIcon.Get()) image->SetSprite(icon(actionIndex));
    }
    if (auto* ad = feedWithAd.Get()) ad->GetNode().SetActive(actionIndex == 3 && !help);
    // Stands outside the branch above, so the deck figure gets the current feed or help icon even
    // while another action is offered.
    if (PlayerMove::Instance) PlayerMove::Instance->SetFeedIcon(icon(help ? 4 : 3), help ? 4 : 3);
}

void MainView::SetFishCount(int count, int maxCount) {
    SetText(tMaxFish, fmt::format("{}/{}", count, maxCount));
    // The count is sent every frame; each new catch pops once.
    if (auto* label = tMaxFish.Get(); label && count > catchesShown) CastJuice::PopCatch(*label, count);
    // Follows the count down as well: after 5 and then 3, a count of 4 pops again.
    catchesShown = count;
}

void MainView::SetDepth(int dep, int maxDepth) { SetText(tDepth, fmt::format("{}/{} m", dep, maxDepth)); }

void MainView::SetTimer(float time) { SetText(tTimer, fmt::format("{:.1f}s", time)); }

void MainView::ClickGoFishing() {
    // The action button hides during a cast; a late call from the deck figure must not start
    // a second one.
    if (GameStatus::Instance && GameStatus::Instance->isFishing) return;
    GameData& data = GameData::Single();
    switch (actionIndex) {
        case 1:
            engine::Log::Info("点击了钓鱼");
            if (FishingLogic::Instance) FishingLogic::Instance->StartFishing();
            break;
        case 2:
            engine::Log::Info("点击了刮鱼鳞");
            // The order decides the message: with no fish and the meat full, the player hears that
            // there is nothing to scrape. Meat is held to the same capacity figure as the bag.
            if (data.FishCount() <= 0) {
                GameCalls::Toast(Localised("noscrapefish", "没有鱼可刮"));
            } else if (data.FishMeatCount() >= data.MaxBagCapacity()) {
                GameCalls::Toast(Localised("meatfull", "鱼肉已达上限"));
            } else if (Ask(links.showScrape, "刮鱼鳞界面")) {
                if (links.touristStep) links.touristStep(2);
                // Reached only when the scraping screen was asked for; hiding the HUD with that
                // link unset would leave the player without either.
                HideWithoutAnim();
            }
            break;
        case 3:
            engine::Log::Info("点击了喂鱼");
            Ask(links.clickFeed, "喂鱼");
            break;
        case 4:
            engine::Log::Info("点击了帮助");
            Ask(links.clickHelp, "帮助");
            break;
        default: break;
    }
}

void MainView::ClickShop() {
    // The guide hears of step 4 before the shop is asked for, whether or not the shop is linked.
    if (links.touristStep) links.touristStep(4);
    ShowScreen(links.showShop, "商店");
}

void MainView::ClickNotice() {
    engine::Log::Info("点击了公告");
    if (Notice::Instance) Notice::Instance->Show();
}

void MainView::ClickAlbum() { ShowScreen(links.showAlbum, "图鉴"); }

void MainView::ClickInventory(int type) { ShowScreen(links.showInventory, "背包", type); }

void MainView::ClickSetting() {
    if (SettingView::Instance) SettingView::Instance->Show();
}

// Uses Ask, not ShowScreen, because the button's own handler in the builder has already clicked.
void MainView::ClickFeedWithAd() { Ask(links.clickFeedWithAd, "看广告喂鱼"); }

void MainView::SteerArrow(engine::Image* arrow, bool down) {
    if (!arrow) return;
    arrow->SetColor({1, 1, 1, down ? PressedArrowAlpha : 1.0f});
    const float scale = down ? PressedArrowScale : 1.0f;
    // The scale is set outright, not multiplied, so a repeated press stays at 0.8 and a release
    // returns to exactly 1.
    arrow->GetNode().SetLocalScale({scale, scale, 1});
}

void MainView::PressLeft(bool down) {
    if (FishingLogic::Instance) FishingLogic::Instance->ToLeft(down);
    SteerArrow(leftArrow.Get(), down);
}

void MainView::PressRight(bool down) {
    if (FishingLogic::Instance) FishingLogic::Instance->ToRight(down);
    SteerArrow(rightArrow.Get(), down);
}

void MainView::PressPlayerLeft(bool down) {
    if (PlayerMove::Instance) PlayerMove::Instance->MoveLeft(down);
}

void MainView::PressPlayerRight(bool down) {
    if (PlayerMove::Instance) PlayerMove::Instance->MoveRight(down);
}

void MainView::ClickDoubleBag() {
    // The advertisement may be answered after this view is gone. The callback therefore holds a
    // reference, grants the places through GameData in either case, and refreshes the view only if
    // it still exists.
    auto self = RefTo(*this);
    AdsBridge::Instance().ShowReward(
        AdKeys::key1,
        [self] {
            GameData& data = GameData::Single();
            // Two requests may be answered after the bag is already at its largest.
            if (data.MaxBagCapacity() < BagRules::CapacityCeiling) {
                data.AddBagCapacity();
                data.SaveData();
            }
            if (MainView* view = self.Get()) view->RefreshUI();
        },
        [](const std::string& error) {
            // An empty error message ends the request without a toast.
            if (!error.empty()) GameCalls::Toast(error);
        });
}

void MainView::ClickBait() { ShowScreen(links.showBait, "鱼饵面板"); }

void MainView::ClickRecord() {}

void MainView::ClickStopRecord() {
    if (ShareView::Instance) ShareView::Instance->Show();
}

void MainView::ClickNextCustomer() {
    if (!links.getNextCustomer) {
        NotLinked("顾客");
        return;
    }
    // An unset busy check counts as not busy, and a busy customer stays even when no tip is
    // linked.
    if (links.customerBusy && links.customerBusy()) {
        if (links.showBusyTip) links.showBusyTip();
        return;
    }
    links.getNextCustomer();
    GameCalls::Toast(Localised("customerchanged", "更换顾客"));
}

void MainView::OnRecordStateChange(bool isRecording) {
    SetText(tRecordLabel, isRecording ? Localised("recording", "录制中") : Localised("record", "录制分享"));
    if (auto* icon = recordIcon.Get()) icon->SetSprite(recordSprites[isRecording ? 1 : 0]);
}

void MainView::ClickClearFish() {
    GameData::Single().ClearFish();
    GameCalls::Toast(Localised("debug_fishcleared", "清空了鱼"));
}

void MainView::ClickClearMeat() {
    GameData::Single().ClearMeat();
    GameCalls::Toast(Localised("debug_meatcleared", "清空了肉"));
}

void MainView::ClickAddBait() {
    GameData::Single().SetBait(GameData::Single().Bait() + 5);
    GameCalls::Toast(Localised("debug_baitadded", "添加了5个鱼饵"));
}

void MainView::ClickAddFish() {
    if (ConfigInit::Instance) {
        // Adds one of each configured entry of type Fish and passes over the other types.
        for (const IFishConfig& fish : ConfigInit::Instance->fishConfigs)
            if (fish.type == static_cast<int>(GameConfig::FishType::Fish)) GameData::Single().AddFish(fish.id);
    }
    GameCalls::Toast(Localised("debug_fishadded", "添加了所有类型的鱼"));
}
