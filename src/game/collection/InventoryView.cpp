/*
 * Fills the popup from the player's saved fish or meat. Show stores the mode and hides the two
 * templates before InitUI, which throws away the old entries and builds new ones through Add. The
 * mode decides the grouping: fish are counted per species, meat gets one entry per piece. The
 * species' type then picks the column in both modes. leftObjs and rightObjs hold what was built,
 * so the next InitUI can remove it.
 */
#include "collection/InventoryView.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "collection/InventoryItem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalInit.h"
#include "save/GameData.h"
#include "services/GameCalls.h"
#include "services/ResourceManager.h"
#include "tables/ConfigInit.h"
#include "tables/GameConfig.h"

namespace {

// An id without a species entry counts as not a fish, so it lands in the right column instead of
// being dropped.
bool IsFish(const IFishConfig* config) {
    return config && config->type == static_cast<int>(GameConfig::FishType::Fish);
}

const IFishConfig* Species(int id) {
    return ConfigInit::Instance ? ConfigInit::Instance->GetFishConfigData(id) : nullptr;
}

/// Species id and count, in the order of first appearance.
using Counts = std::vector<std::pair<int, int>>;

// Searches linearly to keep the order: ids 7, 3, 7 give {7, 2}, {3, 1}.
void Count(Counts& counts, int id) {
    auto it = std::find_if(counts.begin(), counts.end(), [id](const auto& c) { return c.first == id; });
    if (it == counts.end()) {
        counts.emplace_back(id, 1);
    } else {
        ++it->second;
    }
}

void DestroyAll(std::vector<engine::NodeRef>& nodes) {
    for (const auto& ref : nodes)
        if (engine::Node* node = ref.Get()) engine::World::Get().Destroy(*node);
    // Emptying the list also restarts the numbering, since Add names an entry after the list's
    // size.
    nodes.clear();
}

/// A new entry beside `templateRef`, filled; nullptr without a template.
engine::Node* Add(const engine::NodeRef& templateRef, const std::function<engine::Node&(engine::Node&)>& make,
                  std::vector<engine::NodeRef>& objs, const std::string& label, std::shared_ptr<engine::Sprite> icon) {
    engine::Node* templateNode = templateRef.Get();
    engine::Node* parent = templateNode ? templateNode->Parent() : nullptr;
    if (!parent || !make) return nullptr;
    engine::Node& entry = make(*parent);
    // Named before it joins `objs`, so the first copy of "leftItem" is "leftItem_0".
    entry.SetName(fmt::format("{}_{}", templateNode->Name(), objs.size()));
    // The builder's factories return inactive nodes, so each copy has to be switched on here.
    entry.SetActive(true);
    objs.push_back(entry.Ref());
    if (auto* item = entry.GetComponent<InventoryItem>()) item->RefreshUI(label, std::move(icon));
    return &entry;
}

}  // namespace

void InventoryView::Awake() { Publish(); }

// Size 1 gives 160; size 0.5 gives 80, raised to 100; size 3 gives 480, cut to 400.
float InventoryView::LeftHeight(float size) { return std::clamp(size * HeightPerSize, MinHeight, MaxHeight); }

void InventoryView::Show(InventoryType sType) {
    // Set first because InitUI reads it for both the title and the entries.
    showType = sType;
    for (const auto* t : {&leftItem, &rightItem})
        if (engine::Node* node = t->Get()) node->SetActive(false);
    AnimPopupShow();
    GameCalls::Sound("PopOff");
    InitUI();
}

void InventoryView::Hide() {
    GameCalls::Click();
    AnimPopupHide();
}

// Rebuilds everything from the current data, so it can run again at any moment; the builder also
// hooks it to a language change.
void InventoryView::InitUI() {
    if (engine::Text* title = titleLabel.Get())
        title->SetText(LocalInit::Instance ? LocalInit::Instance->Get(showType == InventoryType::Fish ? "fish" : "food")
                                           : std::string{});
    DestroyAll(leftObjs);
    DestroyAll(rightObjs);
    GameData& data = GameData::Single();
    ResourceManager& resources = ResourceManager::Single();
    if (showType == InventoryType::Fish) {
        Counts left, right;
        for (const FishData& fish : data.FishDatas()) Count(IsFish(Species(fish.id)) ? left : right, fish.id);
        for (const auto& [id, n] : left) {
            const IFishConfig* species = Species(id);
            engine::Node* entry = Add(leftItem, makeLeft, leftObjs, fmt::format("X{}", n),
                                      species ? resources.LoadSprite(species->FishIcon()) : nullptr);
            auto* rect = entry ? entry->GetComponent<engine::RectTransform>() : nullptr;
            // Only the height follows the species; the width stays as the factory made it.
            if (rect && species) rect->SetSizeDelta({rect->SizeDelta().x, LeftHeight(species->size)});
        }
        for (const auto& [id, n] : right) {
            const IFishConfig* species = Species(id);
            // Ids without a species come through here too, showing their count but no picture.
            Add(rightItem, makeRight, rightObjs, fmt::format("X{}", n),
                species ? resources.LoadSprite(species->FishIcon()) : nullptr);
        }
        return;
    }
    const auto meat = resources.LoadSprite("Image/prop/meat");
    std::vector<int> left, right;
    // The column depends on the species the piece came from, while the label shows the piece's own
    // value.
    for (const FishData& piece : data.FishMeats()) (IsFish(Species(piece.id)) ? left : right).push_back(piece.value);
    for (int value : left) Add(leftItem, makeLeft, leftObjs, fmt::format("{}", value), meat);
    for (int value : right) Add(rightItem, makeRight, rightObjs, fmt::format("{}", value), meat);
}
