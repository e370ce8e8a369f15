#pragma once
// One entry of the scraping screen's fish list: the species picture, fitted to its shape, and
// the selection frame. A tap runs `callBack` (the screen selects the entry).
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "save/FishData.h"
#include "tables/IFishConfig.h"

class FishItemUI : public engine::Component {
public:
    enum class FitType { None = 0, Height = 1, Width = 2 };

    IFishConfig fishConfig;
    /// The bag entry shown.
    FishData fishData;
    /// Where `fishData` stands in the bag, kept current by the screen as entries leave.
    int bagIndex = -1;
    /// Smallest width and height of the fitted picture (canvas units).
    float minX = 0;
    float minY = 0;
    engine::ComponentRef<engine::Image> icon;
    engine::NodeRef select;
    FitType fitType = FitType::None;
    /// The rectangle to fit; the entry's own when left empty.
    engine::ComponentRef<engine::RectTransform> iconRect;
    std::function<void()> callBack;

    /// Fits the picture rectangle to the picture's shape, then shows the picture.
    void SetImage(std::shared_ptr<engine::Sprite> sprite);
    void SetSelect(bool show);
    void ClickBack(std::function<void()> action) { callBack = std::move(action); }
    void OnClickItem();
    void Destroy();
};
