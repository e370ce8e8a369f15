#pragma once
// The inventory popup: the bag's fish grouped by species with a count, or every piece of meat
// with its quality. Fish proper go to the left column (their entries grow with the species'
// size), everything else to the right. It only shows; nothing is done with the entries.
#include <functional>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/ui/Text.h"
#include "services/SceneSingleton.h"
#include "ui/ViewBase.h"

enum class InventoryType { Fish = 0, Food = 1 };

class InventoryView : public SceneSingleton<InventoryView, ViewBase> {
public:
    /// A left entry is the species' size times this, kept within [MinHeight, MaxHeight].
    static constexpr float HeightPerSize = 160;
    static constexpr float MinHeight = 100;
    static constexpr float MaxHeight = 400;

    /// Templates of an entry of each column (inactive); both carry an InventoryItem.
    engine::NodeRef leftItem;
    engine::NodeRef rightItem;
    engine::ComponentRef<engine::Text> titleLabel;
    std::vector<engine::NodeRef> leftObjs;
    std::vector<engine::NodeRef> rightObjs;
    InventoryType showType = InventoryType::Fish;

    /// Copies of the templates, made beside them (inactive); set by the builder.
    std::function<engine::Node&(engine::Node& parent)> makeLeft;
    std::function<engine::Node&(engine::Node& parent)> makeRight;

    void Awake() override;

    /// Opens in mode `sType`: grows in, "PopOff", then InitUI.
    void Show(InventoryType sType);
    /// "UIClick", shrinks.
    void Hide();
    void InitUI();

    /// The height of a left entry for a species of `size`.
    static float LeftHeight(float size);
};
