/*
 * Pushes one entry's text and picture into its two components, skipping whichever reference no
 * longer resolves.
 */
#include "collection/InventoryItem.h"

void InventoryItem::RefreshUI(const std::string& str, std::shared_ptr<engine::Sprite> iconSprite) {
    if (engine::Text* label = countLabel.Get()) label->SetText(str);
    if (engine::Image* image = icon.Get()) image->SetSprite(std::move(iconSprite));
}
