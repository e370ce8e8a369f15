#pragma once
// The barnacle screen: the customer at the counter, covered in barnacles, on the scraping scene
// space (ScrapeWord, its rock-pool scenery) where the knife scrapes them off. It shows the
// cleaned share; closing it has the customer pay that share of its cash
// (CustomerManager::HelpBack). A barnacle broken by a stroke too fast is lost for the payment.
// A hint shows for 3 s at the very first opening on a device.
//
// Opened by the customer queue's help action; full screen, under the popups and toasts. Tweens
// and delays run on unscaled time. Desktop: the wheel zooms, Escape closes. Main thread only.
#include <string>

#include "customers/Customer.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scraping/KnifeMove.h"
#include "scraping/ScrapeHost.h"
#include "scraping/ScrapeItem.h"
#include "scraping/ScrapeWord.h"
#include "services/SceneSingleton.h"
#include "ui/ViewBase.h"

class HelpView : public SceneSingleton<HelpView, ViewBase>, public ScrapeHost {
public:
    /// The preference set once the hint has been shown.
    static constexpr const char* HelpTipKey = "HelpTip";
    static constexpr float HintSeconds = 3.0f;
    static constexpr float FrameSeconds = 0.2f;

    engine::ComponentRef<KnifeMove> knifeMove;
    float currentBarnacleValue = 0;
    float everyBarnacleValue = 0;
    /// Zoom: the camera size is `cameraSize` x the slider's value.
    engine::ComponentRef<engine::Slider> slider;
    engine::ComponentRef<engine::Text> textName;
    engine::ComponentRef<engine::Text> textBarnacle;
    engine::NodeRef TipObj;
    /// Template key of the scraping scene space.
    std::string scrapeWordPrefab;
    engine::NodeRef scrapeParent;
    engine::ComponentRef<ScrapeWord> scrapeWord;
    bool showKnife = false;
    engine::ComponentRef<ScrapeItem> nowCustomerObj;
    engine::ComponentRef<Customer> customer;
    float cameraSize = 5;
    /// Screen shape factor: 1 on 16:9, larger on squarer screens.
    float screenBv = 1;
    /// The close button, which Escape presses.
    engine::ComponentRef<engine::Button> btnClose;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The knife follows the pointer while pressed; the desktop keys.
    void Update() override;

    /// Opens the screen on the customer at the counter.
    void Show();
    /// Closes the scene space (model and knife with it) and the view.
    void Hide();
    /// Ends the cleaning: the customer pays the cleaned share, back to the main screen.
    void ClickClose();
    void PointDown();
    void PointUp();
    void OnSliderChange(float arg);
    /// "藤壶清理进度:{0}%", halves to even.
    void RefreshUI();
    /// Puts the model on the scene space and frames it; throws when it cannot.
    void Init();

    void SetEveryBarnacleValue(int count);
    void IncrementTotalValue() override;
    bool ShowKnife() const { return showKnife; }
    /// The cleaned share, 0 to 1.
    float CleanedShare() const;

    // The rest of the piece host contract.
    KnifeMove* Knife() const override { return knifeMove.Get(); }
    void SetPieceCount(int count) override { SetEveryBarnacleValue(count); }
    int PieceDurability() const override;
    engine::Node* ModelParent() const override;

private:
    void CreateKnife();
    float Degree() const;
};
