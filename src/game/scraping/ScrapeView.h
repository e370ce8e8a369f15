#pragma once
// The scraping screen, where a caught fish becomes meat. It lists the bag, shows the selected
// fish as a model on its own scraping scene space (ScrapeWord) and lets the knife (KnifeMove)
// take the model's pieces off, each paying an equal share of the species' `scaleCount`. Moving
// on to another fish, or closing, turns a worked fish into one piece of meat of the collected
// value (halves to even, at least 5) and saves at once; an unworked fish stays in the bag.
//
// Opened by the main screen's scraping action; full screen, under the popups and toasts.
// Delays and tweens run on unscaled time. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scraping/FishItemUI.h"
#include "scraping/KnifeMove.h"
#include "scraping/ScrapeHost.h"
#include "scraping/ScrapeItem.h"
#include "scraping/ScrapeWord.h"
#include "services/SceneSingleton.h"
#include "ui/ViewBase.h"

class ScrapeView : public SceneSingleton<ScrapeView, ViewBase>, public ScrapeHost {
public:
    /// Stroke speed (pixels per second) above which the knife sounds, on both screens.
    static constexpr int MaxSpeed = 12000;
    /// Below this deepest depth (metres) the beginner's hint shows.
    static constexpr int HintDepth = 100;
    /// A meat's quality is at least this.
    static constexpr int MinQuality = 5;
    static constexpr float ListDelay = 0.1f;
    static constexpr float EnterDelay = 0.1f;
    /// Room for a worked model's exit before the next one enters.
    static constexpr float WorkedEnterDelay = 0.4f;
    static constexpr float FrameSeconds = 0.5f;
    static constexpr float WorkedCloseDelay = 0.6f;
    static constexpr const char* FullMeat = "鱼肉已达上限";

    engine::ComponentRef<KnifeMove> knifeMove;
    engine::ComponentRef<FishItemUI> nowFish;
    float currentScaleValue = 0;
    float everyScaleValue = 0;
    bool actioned = false;
    /// Zoom: the camera size is `cameraSize` x the slider's value.
    engine::ComponentRef<engine::Slider> slider;
    /// The inactive list entry template; entries are made beside it by `makeItem`.
    engine::NodeRef fishItem;
    engine::NodeRef nextBtn;
    engine::ComponentRef<engine::Text> textName;
    engine::ComponentRef<engine::Text> textScale;
    engine::ComponentRef<engine::Text> nextBtnText;
    engine::ComponentRef<engine::ScrollRect> scrollRect;
    /// The beginner's hint.
    engine::NodeRef TipObj;
    /// Template key of the scraping scene space.
    std::string scrapeWordPrefab;
    engine::NodeRef scrapeParent;
    engine::ComponentRef<ScrapeWord> scrapeWord;
    engine::ComponentRef<ScrapeItem> nowFishObj;
    /// One entry per listed bag fish, in bag order.
    std::vector<engine::ComponentRef<FishItemUI>> fishItems;
    /// The knife follows the pointer.
    bool showKnife = false;
    float cameraSize = 5;
    /// Screen shape factor: 1 on 16:9 and wider screens, larger on squarer ones.
    float screenBv = 1;
    /// Pieces sharing the current model's value, as the model reported them.
    int pieceCount = 0;

    /// A new inactive entry like `fishItem` under `parent`; set by the builder.
    std::function<engine::Node&(engine::Node& parent)> makeItem;

    /// Publishes the view, and takes the scraping screen's place as the pieces' host.
    void Awake() override;
    /// Hides the entry template and follows the slider.
    void Start() override;
    void OnDestroy() override;
    /// The knife follows the pointer while pressed.
    void Update() override;

    /// Opens the screen on the bag (the main screen checks there is a fish and room for meat).
    void Show();
    /// Closes the scene space (model and knife with it) and the view.
    void Hide();
    /// Lists the bag and selects its first fish 0.1 s later.
    void Init();
    void ClickFishItem(FishItemUI* item, bool first);
    void ClickNext();
    void ClickClose();
    /// Press and release on the scraping area.
    void PointDown();
    void PointUp();
    void OnSliderChange(float arg);
    void SetEveryScaleValue(int count);
    void RefreshUI();
    /// Finishes the current fish; true when it became meat.
    bool CheckActioned();
    void CreateFish();

    bool IsWaiting() const override { return waiting; }
    bool ShowKnife() const { return showKnife; }
    void SetActioned() override { actioned = true; }
    void IncrementTotalValue() override;

    // The rest of the piece host contract.
    KnifeMove* Knife() const override { return knifeMove.Get(); }
    void SetPieceCount(int count) override { SetEveryScaleValue(count); }
    int PieceDurability() const override;
    engine::Node* ModelParent() const override;

    /// The selected species' full value, 0 without a selection.
    int ScaleCount() const;

private:
    void CreateKnife();
    void ClearList();
    /// The bag entry of `item`, removed; later entries move up one place.
    void RemoveFromBag(FishItemUI& item);
    void LeaveModel(bool scaled);
    /// Set from the close press until the next Show.
    bool closing = false;
};

/// Rounds halves to the even neighbour (12.5 -> 12, 13.5 -> 14), then raises to MinQuality.
int MeatQuality(float collected);

/// Adds the driver's state fields "scrape" and "scrapePieces" (see ScrapeState.cpp).
void RegisterScrapeState();
