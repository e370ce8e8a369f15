#pragma once
// One entry of the inventory: a picture and its label (a count "X3" or a meat quality).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class InventoryItem : public engine::Component {
public:
    engine::ComponentRef<engine::Text> countLabel;
    engine::ComponentRef<engine::Image> icon;

    void RefreshUI(const std::string& str, std::shared_ptr<engine::Sprite> iconSprite);
};
