#pragma once
// The album: every species of the fish table in four tabs (fish, other catches, debris, fish
// prepared perfectly), the star bar with one box per star reward, and the claim of a completed
// tab. Built by BuildAlbumView; main thread only.
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "behaviours/GrayscaleController.h"
#include "collection/AlbumPropBox.h"
#include "collection/AlbumPropShow.h"
#include "engine/core/NodeRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SceneSingleton.h"
#include "tables/IFishConfig.h"
#include "tables/IStarRewardConfig.h"
#include "ui/ViewBase.h"

class AlbumView : public SceneSingleton<AlbumView, ViewBase> {
public:
    /// Species in display order, keyed by id.
    using SpeciesMap = std::vector<std::pair<int, IFishConfig>>;
    static constexpr int TabCount = 4;
    static constexpr float StarFillSeconds = 0.5f;
    /// Boxes hang this far below the star bar's middle.
    static constexpr float BoxDrop = -20;

    engine::ComponentRef<engine::Image> progressStar;
    engine::ComponentRef<engine::Image> progressReward;
    engine::ComponentRef<engine::Text> tStarNum;
    engine::ComponentRef<engine::Text> tRewardName;
    engine::ComponentRef<engine::Text> tRewardProgress;
    /// Template of a species card (inactive).
    engine::NodeRef item;
    /// The claim button of a completed tab; its node carries a Button and a child label "Text".
    engine::ComponentRef<GrayscaleController> btnConform;
    engine::ComponentRef<AlbumPropBox> albumPropBox;
    engine::ComponentRef<AlbumPropShow> albumPropShow;
    /// The star bar the boxes are placed along.
    engine::NodeRef boxParent;
    /// Template of a star box (inactive): image, button, GrayscaleController, child label "text".
    engine::NodeRef boxItem;
    std::array<engine::ComponentRef<engine::Image>, TabCount> btnTypes;
    /// [0] closed box, [1] opened box.
    std::array<std::shared_ptr<engine::Sprite>, 2> spBoxs;
    /// [0] tab not selected, [1] selected.
    std::array<std::shared_ptr<engine::Sprite>, 2> spSelect;
    /// The species table as taken at the first opening; the tabs are built only while empty.
    std::unique_ptr<SpeciesMap> fishCfg;
    SpeciesMap typeFish, typeOther, typeDebris, typePerfect;
    /// 1 to 4; 0 before the first selection of an opening.
    int nowTypeIndex = 0;
    std::vector<engine::NodeRef> objs;
    std::vector<engine::NodeRef> boxs;

    /// Copies of the templates, made beside them (inactive); set by the builder.
    std::function<engine::Node&(engine::Node& parent)> makeItem;
    std::function<engine::Node&(engine::Node& parent)> makeBox;
    /// Shows a completed tab's reward, already paid and saved with the claim (the coin reward
    /// popup, whose advertisement can triple it); set by the scene.
    std::function<void(int money)> showReward;

    void Awake() override;

    void Show();
    void Hide();
    void Init();
    /// Tab 1 to 4.
    void ClickType(int index);
    void RefreshUI();
    void RefreshStars();
    /// The chests along the star bar at its current width, without restarting the bar's fill.
    void PlaceStarBoxes();
    /// `target`: the tapped box.
    void ClickBox(const IStarRewardConfig& reward, engine::Node& target);
    void ClickPropShow(const IFishConfig& fishConfig);
    /// Claims the current tab once it is complete: recorded in the record's roles (the tab's
    /// number) and paid with the tab's reward from the Config table.
    void ClickConform();
    void ClickClose();

    /// The species of tab `index` (1 to 4), or nullptr.
    const SpeciesMap* TabMap(int index) const;
    /// Unlocked and total species of tab `index`.
    std::pair<int, int> TabProgress(int index) const;
    /// The current tab is complete (and not empty) and not claimed yet.
    bool CanClaim() const;
    bool Claimed(int index) const;
};
