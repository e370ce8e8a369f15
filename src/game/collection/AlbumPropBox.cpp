/*
 * Fills and opens a popup listing rewards. RefreshUI places it, starts the grow, destroys the
 * lines of the previous showing and has makeItem build one line per reward. ClickClose shrinks it
 * again, but does nothing while isWaiting is set.
 */
#include "collection/AlbumPropBox.h"

#include <fmt/format.h>

#include "collection/AlbumPopup.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "services/ResourceManager.h"
#include "tables/ConfigInit.h"

void AlbumPropBox::RefreshUI(const IStarRewardConfig& rewardConfig, engine::Vec3 point) {
    isWaiting = true;
    if (engine::Node* t = item.Get()) t->SetActive(false);
    if (engine::Node* at = pos.Get()) at->SetLocalPosition(point);
    if (engine::Node* panel = grid.Get()) AlbumPopup::Grow(*this, *panel, isWaiting);

    for (const auto& line : objs)
        if (engine::Node* node = line.Get()) engine::World::Get().Destroy(*node);
    objs.clear();
    engine::Node* templateNode = item.Get();
    engine::Node* parent = templateNode ? templateNode->Parent() : nullptr;
    if (!parent || !makeItem) return;
    for (const auto& [propId, amount] : rewardConfig.rewards) {
        const IPropConfig* prop = ConfigInit::Instance ? ConfigInit::Instance->GetPropConfigData(propId) : nullptr;
        // The template's picture and number are written before makeItem runs, so that a line made
        // from it can carry them. An unknown prop sets a null sprite but still gets its line.
        if (engine::Image* icon = itemIcon.Get())
            icon->SetSprite(prop ? ResourceManager::Single().LoadSprite(prop->PropIcon()) : nullptr);
        if (engine::Text* text = itemText.Get()) text->SetText(fmt::format("{}", amount));
        engine::Node& line = makeItem(*parent);
        // The size is read before the line is added, so names start at item_0.
        line.SetName(fmt::format("item_{}", objs.size()));
        line.SetActive(true);
        objs.push_back(line.Ref());
    }
}

void AlbumPropBox::ClickClose() {
    if (engine::Node* panel = grid.Get()) AlbumPopup::Shrink(*this, *panel, isWaiting);
}
