/*
 * Carries a fish from bag to meat. Show makes the scene space and calls Init, which lists the bag
 * and, after a short delay, selects an entry through ClickFishItem; a second delay ends in
 * CreateFish, which brings the model in. The model's pieces pay through the host methods, which
 * raise currentScaleValue and set actioned. Selecting another entry or closing passes through
 * CheckActioned, which reads those two to choose between storing meat and leaving the bag alone.
 * The waiting flag turns away presses and selections while one fish gives way to the next.
 */
#include "scraping/ScrapeView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "economy/MainView.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "localization/Localised.h"
#include "platform/AdsBridge.h"
#include "save/GameData.h"
#include "scraping/KnifeHosting.h"
#include "services/GameCalls.h"
#include "services/ResourceManager.h"
#include "tables/ConfigInit.h"

namespace {

// On a 4:3 screen the factor computed in Show is 3/4 x 16/9 = 1.33; a 2:1 screen gives 0.89, which
// is raised to 1.
constexpr float WideShape = 16.0f / 9.0f;

// Init tests this key before listing a fish and CreateFish loads by it, so the two must keep
// sharing one format.
std::string ModelKey(int id) { return fmt::format("prefab/scrape/scrape_{}", id); }

const char* Truth(bool b) { return b ? "True" : "False"; }

void SetActive(const engine::NodeRef& node, bool active) {
    if (engine::Node* n = node.Get()) n->SetActive(active);
}

}  // namespace

int MeatQuality(float collected) {
    // The default rounding mode sends halves to the even neighbour.
    const int quality = static_cast<int>(std::nearbyint(collected));
    // Raised after rounding, so a barely worked fish still pays: 3.4 rounds to 3 and becomes 5.
    return std::max(quality, ScrapeView::MinQuality);
}

void ScrapeView::Awake() {
    Publish();
    Enter(scrapeScreen);
}

void ScrapeView::Start() {
    SetActive(fishItem, false);
    if (engine::Slider* s = slider.Get()) s->onValueChanged.Add([this](float v) { OnSliderChange(v); });
}

void ScrapeView::OnDestroy() {
    // Undoes the Enter made in Awake, before the base class runs its own teardown.
    Leave(scrapeScreen);
    SceneSingleton::OnDestroy();
}

void ScrapeView::Update() {
    KnifeMove* knife = knifeMove.Get();
    const ScrapeWord* space = scrapeWord.Get();
    if (showKnife && knife && space) KnifeHosting::Follow(*knife, *space);
}

void ScrapeView::Show() {
    closing = false;
    GameCalls::Music("");
    // Squarer screens show more; wider ones keep the 16:9 framing, since a smaller camera
    // would cut the fish off at the top and bottom.
    screenBv = std::max(
        1.0f, static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width()) * WideShape);
    ShowWithoutAnim();
    SetActive(nextBtn, false);

    // Hide clears this reference, so a reopened screen gets a new space, while a repeated Show
    // keeps the present one.
    if (!scrapeWord) {
        auto space = ResourceManager::Single().LoadObject(scrapeWordPrefab);
        engine::Node* node = space ? space->Instantiate(scrapeParent.Get()) : nullptr;
        if (node) {
            node->SetLocalScale({1, 1, 1});
            node->SetLocalPosition({0, 0, 0});
            if (auto* word = node->GetComponent<ScrapeWord>()) scrapeWord = engine::RefTo(*word);
        }
    }
    if (ScrapeWord* word = scrapeWord.Get()) word->ShowScrape(true);
    SetActive(TipObj, GameData::Single().MaxDepth() < HintDepth);
    waiting = false;
    // A failure while listing is logged and goes no further, so the screen stays open and can
    // still be closed.
    try {
        Init();
    } catch (const std::exception& e) {
        engine::Log::Error("ScrapeView Init ERROR: {}", e.what());
    }
}

void ScrapeView::Hide() {
    // With no selection, a CreateFish still pending from a delayed call returns without making a
    // model.
    nowFish = {};
    waiting = false;
    showKnife = false;
    if (ScrapeWord* word = scrapeWord.Get()) engine::World::Get().Destroy(word->GetNode());
    // Show and Init build the space and the knife only when these references are empty, so they
    // are reset along with the destroyed node.
    scrapeWord = {};
    nowFishObj = {};
    knifeMove = {};
    HideWithoutAnim();
}

void ScrapeView::ClearList() {
    // The template is not in this list and survives; entries already gone are skipped.
    for (auto& entry : fishItems)
        if (FishItemUI* item = entry.Get()) item->Destroy();
    fishItems.clear();
    nowFish = {};
}

void ScrapeView::Init() {
    currentScaleValue = 0;
    actioned = false;
    ClearList();
    engine::Node* templ = fishItem.Get();
    const ConfigInit* config = ConfigInit::Instance;
    auto& bag = GameData::Single().FishDatas();
    for (int i = 0; i < static_cast<int>(bag.size()); ++i) {
        const FishData& fish = bag[i];
        // Without a loaded configuration no species is found, so each fish is logged and left
        // unlisted.
        const IFishConfig* species = config ? config->GetFishConfigData(fish.id) : nullptr;
        if (!species) {
            engine::Log::Error("刮鱼鳞：背包里的鱼 {} 没有配置，留在背包里", fish.id);
            continue;
        }
        if (!engine::Prefabs::Has(ModelKey(fish.id))) {
            engine::Log::Error("刮鱼鳞：鱼 {} 没有刮鳞模型 {}，留在背包里", fish.id, ModelKey(fish.id));
            continue;
        }
        // Nothing can be listed without both the template, which supplies the parent, and the
        // maker.
        if (!templ || !makeItem) break;
        engine::Node& node = makeItem(*templ->Parent());
        node.SetName(fmt::format("fishItem_{}", fishItems.size()));
        node.SetActive(true);
        auto* item = node.GetComponent<FishItemUI>();
        item->fishConfig = *species;
        item->fishData = fish;
        // The bag position, not the list position: skipped fish leave gaps, so with the second of
        // three fish skipped the entries hold 0 and 2. RemoveFromBag relies on it.
        item->bagIndex = i;
        item->SetImage(ResourceManager::Single().LoadSprite(species->FishIcon()));
        item->SetSelect(false);
        item->ClickBack([this, item] { ClickFishItem(item, false); });
        fishItems.push_back(engine::RefTo(*item));
    }
    engine::NodeRef self = GetNode().Ref();
    engine::Tweens::DelayedCall(
        ListDelay,
        [this] {
            if (engine::ScrollRect* list = scrollRect.Get()) list->SetVerticalNormalizedPosition(1);
            waiting = false;
            if (!fishItems.empty()) ClickFishItem(fishItems.front().Get(), true);
        },
        true, self);
    // Made at once rather than after the delay; a knife that is still alive is kept.
    if (!knifeMove) CreateKnife();
}

void ScrapeView::CreateKnife() {
    const ScrapeWord* word = scrapeWord.Get();
    if (KnifeMove* knife = word ? KnifeHosting::CreateKnife(*word) : nullptr) knifeMove = engine::RefTo(*knife);
}

void ScrapeView::ClickFishItem(FishItemUI* item, bool first) {
    // Forgetting the selection lets the first entry pass the same-fish test below, and no earlier
    // fish is finished on this path.
    if (first) nowFish = {};
    if (waiting || !item || item == nowFish.Get()) {
        engine::Log::Info("waiting:{}  nowFish is null:{}", Truth(waiting), Truth(!nowFish));
        return;
    }
    if (!first) {
        // The knife stops before the old fish is settled, so a stroke in progress does not carry
        // over to the next model.
        showKnife = false;
        if (KnifeMove* knife = knifeMove.Get()) knife->isMoving = false;
        CheckActioned();
    }
    GameData& data = GameData::Single();
    // Tested after CheckActioned because finishing the old fish may itself add meat: with room for
    // 20 and 19 held, a worked fish fills the bag and the new one is refused.
    if (data.FishMeatCount() >= data.MaxBagCapacity()) {
        LeaveModel(actioned);
        actioned = false;
        SetActive(nextBtn, false);
        GameCalls::Toast(Localised("meatfull", FullMeat), 0);
        return;
    }
    item->SetSelect(true);
    if (FishItemUI* before = nowFish.Get()) before->SetSelect(false);
    nowFish = engine::RefTo(*item);
    if (auto* label = textName.Get()) label->SetText(item->fishConfig.FishName());
    float delay = EnterDelay;
    // CheckActioned leaves the flag set, and here it picks the longer delay. It is cleared before
    // RefreshUI, which then hides the next button and shows the new fish's total.
    if (actioned) {
        actioned = false;
        delay = WorkedEnterDelay;
    }
    RefreshUI();
    waiting = true;
    engine::Tweens::DelayedCall(
        delay,
        [this] {
            // Lifted even if CreateFish makes no model, so the player can still choose another
            // fish.
            waiting = false;
            CreateFish();
        },
        true, GetNode().Ref());
}

void ScrapeView::CreateFish() {
    FishItemUI* fish = nowFish.Get();
    ScrapeWord* word = scrapeWord.Get();
    // The fish or the space may have gone during the delay.
    if (!fish || !word) return;
    auto model = ResourceManager::Single().LoadObject(ModelKey(fish->fishConfig.id));
    engine::Node* node = model ? model->Instantiate(word->modelParent.Get()) : nullptr;
    ScrapeItem* item = node ? node->GetComponent<ScrapeItem>() : nullptr;
    if (!item) return;
    nowFishObj = engine::RefTo(*item);
    // Reset before MoveIn, so a count the model reports while entering is not overwritten.
    pieceCount = 0;
    item->MoveIn();
    // A model size of 6 on a 4:3 screen becomes 6 x 1.33 = 8, which the slider then multiplies.
    cameraSize = item->cameraSize * screenBv;

    if (engine::Camera* camera = word->scrapeCamera.Get())
        KnifeHosting::Frame(*camera, slider, cameraSize, FrameSeconds);
}

void ScrapeView::OnSliderChange(float arg) {
    ScrapeWord* word = scrapeWord.Get();
    // Without a model cameraSize belongs to no current fish, so the camera is left as it is.
    if (!word || !nowFishObj || !word->scrapeCamera) return;
    word->scrapeCamera->SetOrthographicSize(cameraSize * arg);
}

int ScrapeView::ScaleCount() const {
    const FishItemUI* fish = nowFish.Get();
    return fish ? fish->fishConfig.scaleCount : 0;
}

void ScrapeView::SetEveryScaleValue(int count) {
    // The share depends on nowFish, which must be set before the model reports. A scaleCount of 12
    // over 8 pieces makes each worth 1.5.
    pieceCount = count;
    // A model without pieces pays nothing rather than dividing by zero.
    everyScaleValue = count > 0 ? static_cast<float>(ScaleCount()) / static_cast<float>(count) : 0;
}

void ScrapeView::IncrementTotalValue() {
    // Set before RefreshUI, which shows the next button from it.
    actioned = true;
    currentScaleValue += everyScaleValue;
    RefreshUI();
}

int ScrapeView::PieceDurability() const {
    const FishItemUI* fish = nowFish.Get();
    return fish ? fish->fishConfig.scaleDurability : 0;
}

engine::Node* ScrapeView::ModelParent() const {
    const ScrapeWord* word = scrapeWord.Get();
    return word ? word->modelParent.Get() : nullptr;
}

void ScrapeView::RefreshUI() {
    // Whole units as the player reads them: halves away from zero. Joined by hand rather than
    // formatted: this runs for every piece taken off.
    if (auto* label = textScale.Get())
        label->SetText(std::to_string(static_cast<long>(std::round(currentScaleValue))) + '/' +
                       std::to_string(ScaleCount()));
    // The caption is written only while the button is hidden, so the first piece off chooses it
    // and later pieces skip the lookup.
    const engine::Node* next = nextBtn.Get();
    if (auto* caption = nextBtnText.Get(); caption && next && !next->ActiveSelf())
        caption->SetText(fishItems.size() > 1 ? Localised("nextfish", "下一条") : Localised("done", "完成"));
    SetActive(nextBtn, actioned);
}

void ScrapeView::LeaveModel(bool scaled) {
    if (ScrapeItem* model = nowFishObj.Get()) model->MoveOut(scaled);
    // Dropped as the exit starts: the leaving model no longer answers to the slider, and a second
    // call does nothing.
    nowFishObj = {};
}

void ScrapeView::RemoveFromBag(FishItemUI& item) {
    auto& bag = GameData::Single().FishDatas();
    const int at = item.bagIndex;
    // Both position and id must match, so a stale index cannot remove a different fish.
    if (at < 0 || at >= static_cast<int>(bag.size()) || bag[at].id != item.fishData.id) {
        engine::Log::Error("刮鱼鳞：背包里找不到鱼 {}", item.fishData.id);
        return;
    }
    GameData::Single().RemoveFish(bag[at]);
    // Removing position 1 turns positions 2 and 3 into 1 and 2; without this, later removals would
    // fail the check above or hit a neighbour of the same species.
    for (auto& entry : fishItems)
        if (FishItemUI* other = entry.Get(); other && other->bagIndex > at) --other->bagIndex;
}

bool ScrapeView::CheckActioned() {
    if (!actioned) {
        currentScaleValue = 0;
        everyScaleValue = 0;
        LeaveModel(false);
        return false;
    }
    FishItemUI* fish = nowFish.Get();
    if (fish) {
        // Rounding also absorbs float error: 10 units over 3 pieces may sum to just under 10 and
        // still give 10. The label rounds differently, so 6.5 reads as 7 but pays 6.
        const int quality = MeatQuality(currentScaleValue);
        const int id = fish->fishConfig.id;
        GameData& data = GameData::Single();
        data.AddMeat(id, quality);
        RemoveFromBag(*fish);
        std::erase_if(fishItems, [fish](const engine::ComponentRef<FishItemUI>& e) { return e.Get() == fish; });
        fish->Destroy();
        auto& prefect = data.Prefect();
        // A species is recorded once, when a fish of it reaches its full value.
        if (quality >= fish->fishConfig.scaleCount && std::find(prefect.begin(), prefect.end(), id) == prefect.end())
            prefect.push_back(id);
    }
    LeaveModel(true);
    currentScaleValue = 0;
    everyScaleValue = 0;
    // Saved after both changes, so the new meat and the missing fish are stored together.
    GameData::Single().SaveData();
    return true;
}

void ScrapeView::ClickNext() {
    if (fishItems.size() < 2) {
        ClickClose();
        return;
    }
    const FishItemUI* now = nowFish.Get();
    FishItemUI* next = nullptr;
    // The successor is found before ClickFishItem, which may take the current entry out of the
    // list. The last entry has none and wraps to the front.
    for (std::size_t i = 0; i + 1 < fishItems.size(); ++i)
        if (now && fishItems[i].Get() == now) next = fishItems[i + 1].Get();
    if (!next) {
        next = fishItems.front().Get();
        if (engine::ScrollRect* list = scrollRect.Get()) list->SetVerticalNormalizedPosition(1);
    }
    ClickFishItem(next, false);
}

void ScrapeView::ClickClose() {
    // A second press while the worked fish leaves would finish it twice and close twice.
    if (closing) return;
    closing = true;
    // Keeps the knife and the list from starting new work during the exit delay.
    waiting = true;
    const bool worked = CheckActioned();
    // Captures nothing and looks both views up when it runs, since it may run after a delay.
    auto leave = [] {
        if (MainView::Instance) MainView::Instance->Show();
        if (ScrapeView::Instance) ScrapeView::Instance->Hide();
        AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
    };
    if (worked)
        engine::Tweens::DelayedCall(WorkedCloseDelay, leave, true, GetNode().Ref());
    else
        leave();
}

void ScrapeView::PointDown() {
    // Only the press is refused while waiting; PointUp has no such test, so a release still stops
    // the knife.
    if (waiting) return;
    showKnife = true;
    if (KnifeMove* knife = knifeMove.Get()) knife->isMoving = true;
}

void ScrapeView::PointUp() {
    showKnife = false;
    if (KnifeMove* knife = knifeMove.Get()) knife->isMoving = false;
}
