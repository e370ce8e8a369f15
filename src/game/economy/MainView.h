#pragma once
// The heads-up display of the main scene and the hub every activity starts from: the deck
// panel (counters, the context action, the buttons of the other screens, the walk arrows) and
// the fishing panel (depth, catch and timer of a cast, the two steering arrows).
//
// The view's root node is its `content`: hiding the view (while the scraping or barnacle
// screen is open) deactivates the whole HUD. Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SceneSingleton.h"
#include "ui/ViewBase.h"

class MainView : public SceneSingleton<MainView, ViewBase> {
public:
    /// What the view asks of screens and behaviours that the scene wires to it (shop, album,
    /// inventory, bait panel, scraping screen, tutorial guide, customer queue).
    /// A missing one is logged and the press changes nothing; a press that would open a popup
    /// still answers with "UIClick".
    struct Links {
        std::function<void()> showShop;
        std::function<void()> showAlbum;
        /// `type`: 0 the fish in the bag, 1 the meat.
        std::function<void(int type)> showInventory;
        /// The bait panel's popup show, its watched-ad flag cleared and its Init.
        std::function<void()> showBait;
        std::function<void()> showScrape;
        /// Reports a tutorial step to the guide.
        std::function<void(int step)> touristStep;
        /// The customer queue: feed, help, feed after an advertisement, its busy flag and
        /// message, and sending the current customer away for the next.
        std::function<void()> clickFeed;
        std::function<void()> clickHelp;
        std::function<void()> clickFeedWithAd;
        std::function<bool()> customerBusy;
        std::function<void()> showBusyTip;
        std::function<void()> getNextCustomer;
    };

    /// Seconds of the action button's grow and shrink.
    static constexpr float ActionScaleSeconds = 0.2f;

    engine::NodeRef mainPanel;
    engine::NodeRef fishPanel;
    /// Scaled to 0 (no action offered) or 1.
    engine::NodeRef action;
    engine::ComponentRef<engine::Image> actionIcon;
    engine::ComponentRef<engine::Image> leftArrow;
    engine::ComponentRef<engine::Image> rightArrow;
    engine::ComponentRef<engine::Text> tMaxDepth;
    engine::ComponentRef<engine::Text> tMaxFish;
    engine::ComponentRef<engine::Text> tDepth;
    engine::ComponentRef<engine::Text> tTimer;
    engine::ComponentRef<engine::Text> tCapAdCount;
    engine::ComponentRef<engine::Text> tRecordLabel;
    /// Icon per action index: 1 fish, 2 scrape, 3 feed, 4 help; element 0 is never shown.
    std::vector<std::shared_ptr<engine::Sprite>> actions;
    /// Element 0: not recording; element 1: recording.
    std::array<std::shared_ptr<engine::Sprite>, 2> recordSprites;
    engine::NodeRef btnDoubleBag;
    engine::NodeRef editorPanel;
    engine::NodeRef recodePanel;
    engine::NodeRef ttRukou;
    engine::ComponentRef<engine::Button> feedWithAd;
    engine::ComponentRef<engine::Image> recordIcon;
    /// 0 none, 1 fish, 2 scrape, 3 feed, 4 help.
    int actionIndex = 0;

    /// The stock labels: money, bait, bag "n/max" and meat "n/max". A MoneyItem or
    /// MoneyItemMax on each keeps it current.
    struct Counters {
        engine::ComponentRef<engine::Text> money;
        engine::ComponentRef<engine::Text> bait;
        engine::ComponentRef<engine::Text> fish;
        engine::ComponentRef<engine::Text> meat;
    } counters;
    Links links;

    /// Publishes the instance.
    void Awake() override;
    /// Debug panel per SetDebugCommands, deck panel, recording widgets hidden, then Show.
    void Start() override;

    /// Music "AboveWater", shown at once, RefreshUI.
    void Show();
    void Hide();
    /// The bag expansion count and button, and the deepest depth.
    void RefreshUI();
    /// Deck panel when not fishing, fishing panel when fishing.
    void GoFishing(bool fishing);
    /// Sets the context action offered for a zone (0 when the figure left one).
    void RefreshActionUI(int index);
    /// Re-evaluates feed against help for the customer at the counter.
    void JustSetFeedIcon();
    void SetFishCount(int count, int maxCount);
    /// Metres: `dep` the depth reached, `maxDepth` the rod's line length.
    void SetDepth(int dep, int maxDepth);
    /// Seconds.
    void SetTimer(float time);
    /// Runs the context action; nothing during a cast.
    void ClickGoFishing();

    void ClickShop();
    void ClickNotice();
    void ClickAlbum();
    void ClickInventory(int type);
    void ClickSetting();
    void ClickFeedWithAd();
    void PressLeft(bool down);
    void PressRight(bool down);
    void PressPlayerLeft(bool down);
    void PressPlayerRight(bool down);
    /// A rewarded advertisement for 10 more bag places.
    void ClickDoubleBag();
    void ClickBait();
    void ClickRecord();
    void ClickStopRecord();
    void ClickNextCustomer();
    void OnRecordStateChange(bool isRecording);

    // Debug commands; none saves the record.
    void ClickClearFish();
    void ClickClearMeat();
    void ClickAddFish();
    /// Five more bait, for long automatic play.
    void ClickAddBait();

private:
    /// Catches of this cast already popped on the counter.
    int catchesShown = 0;

    void SteerArrow(engine::Image* arrow, bool down);
    bool CustomerNeedsHelp() const;
};

/// Whether the debug panel is offered (the game runs with --debug). Read when a MainView starts.
void SetDebugCommands(bool on);
bool DebugCommands();
