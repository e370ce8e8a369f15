/*
 * Runs the album: it sorts the species into tabs, rebuilds cards and star boxes from the save
 * data, and pays out rewards. Show leads through Init and ClickType to RefreshUI, which redraws
 * the stars, the cards and the claim button for nowTypeIndex. Unlocks, opened boxes and claimed
 * tabs live in GameData and are read again at each refresh, so the nodes are only a picture of
 * them. Both payouts first check that the reward is due, then record it and save it together with
 * what was paid.
 */
#include "collection/AlbumView.h"

#include <algorithm>

#include <fmt/format.h>

#include "collection/AlbumItem.h"
#include "collection/StarsBarLayout.h"
#include "economy/CoinFlight.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "localization/Localised.h"
#include "platform/AdsBridge.h"
#include "save/GameData.h"
#include "services/GameCalls.h"
#include "tables/ConfigInit.h"
#include "tables/GameConfig.h"

namespace {

bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The empty list is static so that a reference can be returned even without the tables.
const std::vector<IStarRewardConfig>& StarRewards() {
    static const std::vector<IStarRewardConfig> none;
    return ConfigInit::Instance ? ConfigInit::Instance->StarRewardConfig() : none;
}

// The star bar ends at the last box's condition.
int StarBarEnd() { return StarRewards().empty() ? 0 : StarRewards().back().condition; }

// References whose node has already gone are skipped, and clearing the list lets the caller refill
// it from the start.
void DestroyAll(std::vector<engine::NodeRef>& nodes) {
    for (const auto& ref : nodes)
        if (engine::Node* node = ref.Get()) engine::World::Get().Destroy(*node);
    nodes.clear();
}

void SetActive(const engine::NodeRef& node, bool active) {
    if (engine::Node* n = node.Get()) n->SetActive(active);
}

engine::Node* ParentOf(const engine::NodeRef& ref) {
    engine::Node* node = ref.Get();
    return node ? node->Parent() : nullptr;
}

}  // namespace

void AlbumView::Awake() { Publish(); }

void AlbumView::Show() {
    SetActive(item, false);
    SetActive(boxItem, false);
    if (AlbumPropBox* box = albumPropBox.Get()) box->GetNode().SetActive(false);
    if (AlbumPropShow* show = albumPropShow.Get()) show->GetNode().SetActive(false);
    AnimPopupShow();
    GameCalls::Sound("ShopOpen");
    Init();
}

void AlbumView::Hide() { AnimPopupHide(); }

void AlbumView::Init() {
    // ClickType ignores the tab that is already selected. Without this reset, reopening the album
    // on tab 1 would skip the refresh and show old progress.
    nowTypeIndex = 0;
    // Built once and kept for later openings. If the tables are not there yet, fishCfg stays null
    // and the next opening tries again.
    if (!fishCfg && ConfigInit::Instance) {
        fishCfg = std::make_unique<SpeciesMap>();
        for (const IFishConfig& f : ConfigInit::Instance->FishConfigs()) fishCfg->emplace_back(f.id, f);
        // Fewest stars first, then lowest id: id 5 with 2 stars, id 9 with 1 and id 3 with 1 come
        // out as 3, 9, 5. The tabs are filled by walking this list, so they inherit the order.
        std::stable_sort(fishCfg->begin(), fishCfg->end(), [](const auto& a, const auto& b) {
            return a.second.star != b.second.star ? a.second.star < b.second.star : a.first < b.first;
        });
        for (const auto& entry : *fishCfg) {
            switch (static_cast<GameConfig::FishType>(entry.second.type)) {
                case GameConfig::FishType::Fish: typeFish.push_back(entry); break;
                case GameConfig::FishType::Other: typeOther.push_back(entry); break;
                case GameConfig::FishType::Debris: typeDebris.push_back(entry); break;
                default: break;
            }
            // Outside the switch on purpose of the data: a species with a scaleCount is listed
            // here as well as in the tab of its type.
            if (entry.second.scaleCount > 0) typePerfect.push_back(entry);
        }
    }
    ClickType(1);
}

void AlbumView::ClickType(int index) {
    if (index == nowTypeIndex) return;
    engine::Log::Info("点击了类型：{}", index);
    nowTypeIndex = index;
    // Tabs count from 1 and the array from 0, so selecting tab 3 gives btnTypes[2] the selected
    // sprite and the other buttons the plain one.
    for (int i = 0; i < TabCount; ++i)
        if (engine::Image* tab = btnTypes[i].Get()) tab->SetSprite(spSelect[i + 1 == nowTypeIndex ? 1 : 0]);
    RefreshUI();
}

const AlbumView::SpeciesMap* AlbumView::TabMap(int index) const {
    switch (index) {
        case 1: return &typeFish;
        case 2: return &typeOther;
        case 3: return &typeDebris;
        case 4: return &typePerfect;
        default: return nullptr;
    }
}

// Counts by walking the tab's species, not the saved list, so a saved id that is repeated or
// belongs to another tab adds nothing. With 20 species of which 5 are in the list, the result is
// {5, 20}; an index without a tab gives {0, 0}.
std::pair<int, int> AlbumView::TabProgress(int index) const {
    const SpeciesMap* map = TabMap(index);
    if (!map) return {0, 0};
    GameData& data = GameData::Single();
    const std::vector<int>& unlockList = index == 4 ? data.Prefect() : data.Albums();
    int unlocked = 0;
    for (const auto& [id, config] : *map) unlocked += Holds(unlockList, id);
    return {unlocked, static_cast<int>(map->size())};
}

bool AlbumView::Claimed(int index) const { return Holds(GameData::Single().Roles(), index); }

bool AlbumView::CanClaim() const {
    const auto [unlocked, total] = TabProgress(nowTypeIndex);
    // An empty tab has nothing to complete.
    return total > 0 && unlocked >= total && !Claimed(nowTypeIndex);
}

void AlbumView::RefreshUI() {
    RefreshStars();
    DestroyAll(objs);
    const SpeciesMap* map = TabMap(nowTypeIndex);
    engine::Node* parent = ParentOf(item);
    GameData& data = GameData::Single();
    if (map && parent && makeItem) {
        const std::vector<int>& unlockList = nowTypeIndex == 4 ? data.Prefect() : data.Albums();
        for (const auto& [id, config] : *map) {
            // The copy arrives inactive, like its template, and has to be switched on here.
            engine::Node& card = makeItem(*parent);
            card.SetName(fmt::format("item_{}", id));
            card.SetActive(true);
            objs.push_back(card.Ref());
            if (auto* filler = card.GetComponent<AlbumItem>()) filler->RefreshUI(config, Holds(unlockList, id));
        }
    }
    const auto [unlocked, total] = TabProgress(nowTypeIndex);
    if (engine::Text* name = tRewardName.Get()) name->SetText("");
    if (engine::Image* bar = progressReward.Get())
        bar->SetFillAmount(total > 0 ? static_cast<float>(unlocked) / static_cast<float>(total) : 0.0f);
    if (engine::Text* progress = tRewardProgress.Get())
        progress->SetText(LocalisedFormat("albumprogress", "收集进度: {}/{}", unlocked, total));

    // The button is enabled only while a claim is due. The caption tells apart the two greyed
    // cases: a tab already claimed and one still incomplete.
    const bool claimed = Claimed(nowTypeIndex);
    const bool open = CanClaim();
    if (GrayscaleController* grey = btnConform.Get()) {
        grey->SetGrayscale(open ? 0.0f : 1.0f);
        engine::Node& node = grey->GetNode();
        if (auto* button = node.GetComponent<engine::Button>()) button->SetInteractable(open);
        if (engine::Node* label = node.Find("Text"))
            if (auto* text = label->GetComponent<engine::Text>())
                text->SetText(claimed ? Localised("claimed", "已领取") : Localised("claim", "领取"));
    }
}

void AlbumView::RefreshStars() {
    const int max = StarBarEnd();
    const int s = GameData::Single().AlbumStars();
    if (engine::Image* bar = progressStar.Get()) {
        // A fill still running from an earlier refresh would go on driving the bar against the new
        // one, so it is stopped before the bar returns to 0.
        engine::Tweens::Kill(progressStar);
        bar->SetFillAmount(0);
        const float target = max > 0 ? std::clamp(static_cast<float>(s) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
        engine::UiTweens::Fill(*bar, target, StarFillSeconds).SetEase(engine::Ease::Linear).SetUpdate(true);
    }
    if (engine::Text* stars = tStarNum.Get()) stars->SetText(fmt::format("{}", s));
    PlaceStarBoxes();
}

void AlbumView::PlaceStarBoxes() {
    const auto& rewards = StarRewards();
    const int max = StarBarEnd();
    const int s = GameData::Single().AlbumStars();
    // The old boxes go before the early return, so none stay behind when there is nothing to
    // place. That return also keeps a max of 0 out of the division below.
    DestroyAll(boxs);
    engine::Node* bar = boxParent.Get();
    if (!bar || !makeBox || max <= 0) return;
    const auto* barRect = bar->GetComponent<engine::RectTransform>();
    const float width = barRect ? barRect->SizeDelta().x : 0.0f;
    const std::vector<int>& opened = GameData::Single().StarsBoxs();
    auto self = RefTo(*this);
    for (const IStarRewardConfig& r : rewards) {
        engine::Node& box = makeBox(*bar);
        box.SetName(fmt::format("box_{}", r.id));
        box.SetActive(true);
        boxs.push_back(box.Ref());
        if (auto* grey = box.GetComponent<GrayscaleController>()) grey->SetGrayscale(s < r.condition ? 1.0f : 0.0f);
        if (auto* image = box.GetComponent<engine::Image>()) image->SetSprite(spBoxs[Holds(opened, r.id) ? 1 : 0]);
        if (engine::Node* label = box.Find("text"))
            if (auto* text = label->GetComponent<engine::Text>()) text->SetText(fmt::format("{}", r.condition));
        // Offsets count from the bar's middle. On a bar 860 wide that ends at 60 stars, a
        // condition of 15 lands at 860 * (0.25 - 0.5) = -215, and the last box at 430, the right
        // end.
        if (auto* rect = box.GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(
                {width * (static_cast<float>(r.condition) / static_cast<float>(max) - 0.5f), BoxDrop});
        if (auto* button = box.GetComponent<engine::Button>()) {
            engine::NodeRef target = box.Ref();
            // The handler keeps its own copy of the reward, and references instead of pointers to
            // the view and the box, since PlaceStarBoxes destroys and remakes the boxes. Both are
            // looked up at the tap, which does nothing if either is gone.
            button->onClick.Add([self, r, target] {
                AlbumView* view = self.Get();
                engine::Node* node = target.Get();
                if (view && node) view->ClickBox(r, *node);
            });
        }
    }
    // Runs after the loop because it works on the whole row of boxes at their final conditions.
    StarsBarLayout::Unclutter(boxs);
}

void AlbumView::ClickBox(const IStarRewardConfig& reward, engine::Node& target) {
    GameData& data = GameData::Single();
    const bool opened = Holds(data.StarsBoxs(), reward.id);
    // A box that is locked or already opened only shows its contents; past this branch the reward
    // is due and gets paid.
    if (data.AlbumStars() < reward.condition || opened) {
        if (AlbumPropBox* box = albumPropBox.Get()) {
            box->GetNode().SetActive(true);
            box->RefreshUI(reward, target.LocalPosition());
        }
        return;
    }
    for (const auto& [propId, amount] : reward.rewards) {
        if (ConfigInit::Instance) ConfigInit::Instance->GetPropConfigData(propId);  // logs an unknown prop
        engine::Log::Info("propId={} value={}", propId, amount);
        // Never less than nothing: a negative amount in the table gives nothing.
        const int add = std::max(amount, 0);
        if (propId == static_cast<int>(GameConfig::PropType::Money)) {
            data.AddMoney(add);
        } else if (propId == static_cast<int>(GameConfig::PropType::Bait)) {
            data.SetBait(data.Bait() + add);
        } else {
            engine::Log::Warning("星级宝箱{}：道具{}无法发放", reward.id, propId);
        }
    }
    GameCalls::Toast(Localised("claimdone", "领取成功！"));
    GameCalls::Sound("Money_1");
    // This entry is what sends the next tap to the contents popup instead of paying again. It goes
    // in before SaveData so that the payment and the opened box are saved together.
    data.StarsBoxs().push_back(reward.id);
    data.SaveData();
    if (auto* image = target.GetComponent<engine::Image>()) image->SetSprite(spBoxs[1]);
}

void AlbumView::ClickPropShow(const IFishConfig& fishConfig) {
    if (AlbumPropShow* show = albumPropShow.Get()) {
        show->GetNode().SetActive(true);
        show->RefreshUI(fishConfig);
    }
}

void AlbumView::ClickConform() {
    // Checked again here, whatever state the button is in, so that a tab is paid only when
    // complete and only once.
    if (!CanClaim()) return;
    GameData& data = GameData::Single();
    const int reward = ConfigInit::Instance ? ConfigInit::Instance->GameConfig().AlbumReward(nowTypeIndex) : 0;
    engine::Log::Info("领取图鉴奖励：类型{} 金币{}", nowTypeIndex, reward);
    // The claim and its money are saved together: quitting with the coin popup still open must
    // not lose the reward. The popup shows it as paid (its coins bring it to the counter).
    data.Roles().push_back(nowTypeIndex);
    if (reward > 0) {
        // Held only when the popup will follow, under the same condition as the showReward call at
        // the end; the two have to stay in step.
        if (showReward) CoinFlight::Hold(reward);
        data.AddMoney(reward);
    }
    data.SaveData();
    // Comes after the entry in Roles, so that Claimed is already true and the button turns grey
    // with its claimed caption before the popup opens.
    RefreshUI();
    if (reward > 0 && showReward) showReward(reward);
}

// Closing by the button also asks for an interstitial advertisement; Hide closes the album without
// one.
void AlbumView::ClickClose() {
    AnimPopupHide();
    AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
}
