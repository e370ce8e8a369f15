/*
 * Runs one cleaning from opening to payment. Show creates the scene space and calls Init, which
 * puts the customer's model in it, frames the camera and makes the knife. While a press lasts,
 * Update keeps the knife under the pointer, and the host calls SetPieceCount and
 * IncrementTotalValue build up currentBarnacleValue. ClickClose hands the cleaned share to
 * CustomerManager, then Hide destroys the space and clears the references into it, which the next
 * opening relies on to start anew.
 */
#include "scraping/HelpView.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "customers/CustomerManager.h"
#include "economy/ControlInput.h"
#include "economy/MainView.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "localization/LocalInit.h"
#include "localization/Localised.h"
#include "platform/DataCenter.h"
#include "scraping/KnifeHosting.h"
#include "services/GameCalls.h"
#include "services/ResourceManager.h"
#include "ui/Tips.h"

namespace {

constexpr float WideShape = 16.0f / 9.0f;

void SetActive(const engine::NodeRef& node, bool active) {
    if (engine::Node* n = node.Get()) n->SetActive(active);
}

}  // namespace

void HelpView::Awake() {
    Publish();
    Enter(barnacleScreen);
}

void HelpView::Start() {
    if (engine::Slider* s = slider.Get()) s->onValueChanged.Add([this](float v) { OnSliderChange(v); });
}

void HelpView::OnDestroy() {
    SceneSingleton::OnDestroy();
    Leave(barnacleScreen);
}

void HelpView::Update() {
    if (!Shown()) return;
    // An open dialog takes the wheel and the close key away from this screen; the knife below
    // still follows, so a press already under way is not cut off here.
    if (const Tips* tips = Tips::single(); !tips || !tips->DialogOpen()) {
        KnifeHosting::WheelZoom(slider.Get());
        if (ControlInput::ClosePressed())
            if (engine::Button* close = btnClose.Get(); close && close->IsInteractable()) close->onClick();
    }
    KnifeMove* knife = knifeMove.Get();
    const ScrapeWord* space = scrapeWord.Get();
    // Only a press sets showKnife, so between presses the knife stays where the last stroke left
    // it.
    if (showKnife && knife && space) KnifeHosting::Follow(*knife, *space);
}

void HelpView::Show() {
    // A second opening would put a second scene space beside the first.
    if (Shown()) return;
    GameCalls::Music("");
    // Height over width times 16/9: 1920x1080 gives 1, while 1440x1080 gives 0.75 x 1.778 = 1.33.
    // Init multiplies the model's camera size by it, so a squarer window still shows the same
    // width.
    screenBv = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width()) * WideShape;
    customer = CustomerManager::Instance ? CustomerManager::Instance->customer : engine::ComponentRef<Customer>{};
    ShowWithoutAnim();
    waiting = false;
    // Without notice, because OnSliderChange has no scene space or model to act on yet.
    if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(1);

    auto space = ResourceManager::Single().LoadObject(scrapeWordPrefab);
    if (engine::Node* node = space ? space->Instantiate(scrapeParent.Get()) : nullptr) {
        node->SetLocalScale({1, 1, 1});
        node->SetLocalPosition({0, 0, 0});
        if (auto* word = node->GetComponent<ScrapeWord>()) {
            scrapeWord = RefTo(*word);
            word->ShowScrape(false);
        }
    }
    try {
        // Init throws when the customer, the space or the model is missing. The error is logged
        // and the screen stays open, so the player can still leave through ClickClose.
        Init();
    } catch (const std::exception& e) {
        engine::Log::Error("HelpView Init ERROR: {}", e.what());
    }

    if (DataCenter::GetBool(HelpTipKey)) {
        SetActive(TipObj, false);
        return;
    }
    // Stored as soon as the hint is due rather than when it goes, so closing the screen within the
    // 3 seconds does not bring it back next time.
    DataCenter::SetBool(HelpTipKey, true);
    SetActive(TipObj, true);
    engine::Tweens::DelayedCall(
        HintSeconds, [tip = TipObj] { SetActive(tip, false); }, true, GetNode().Ref());
}

void HelpView::Init() {
    // Zeroed before RefreshUI below, or the label would open with the previous customer's share.
    currentBarnacleValue = 0;
    const Customer* who = customer.Get();
    if (!who) throw std::runtime_error("柜台前没有顾客");
    if (auto* label = textName.Get()) label->SetText(who->DisplayName());
    RefreshUI();

    ScrapeWord* word = scrapeWord.Get();
    if (!word) throw std::runtime_error("没有刮鳞场景 " + scrapeWordPrefab);
    const std::string key = fmt::format("prefab/barnacle/barnacle_{}", who->customerConfig.id);
    auto model = ResourceManager::Single().LoadObject(key);
    engine::Node* node = model ? model->Instantiate(word->modelParent.Get()) : nullptr;
    ScrapeItem* item = node ? node->GetComponent<ScrapeItem>() : nullptr;
    if (!item) throw std::runtime_error("没有找到资源：" + key);
    nowCustomerObj = RefTo(*item);
    item->MoveIn();

    // Kept as the base that the slider scales: a model size of 6 on a 4:3 window gives 6 x 1.33 =
    // 8.
    cameraSize = item->cameraSize * screenBv;
    if (engine::Camera* camera = word->scrapeCamera.Get())
        KnifeHosting::Frame(*camera, slider, cameraSize, FrameSeconds);
    // The knife hangs in the scene space and goes with it; Hide empties the reference, so each new
    // space gets a knife of the current level.
    if (!knifeMove) CreateKnife();
}

void HelpView::CreateKnife() {
    const ScrapeWord* word = scrapeWord.Get();
    if (KnifeMove* knife = word ? KnifeHosting::CreateKnife(*word) : nullptr) knifeMove = RefTo(*knife);
}

void HelpView::Hide() {
    waiting = false;
    showKnife = false;
    if (ScrapeWord* word = scrapeWord.Get()) engine::World::Get().Destroy(word->GetNode());
    scrapeWord = {};
    nowCustomerObj = {};
    knifeMove = {};
    HideWithoutAnim();
}

void HelpView::ClickClose() {
    if (waiting) return;
    // Must come before the reset below, since CleanedShare reads currentBarnacleValue; the other
    // way round the customer would be told 0.
    if (CustomerManager::Instance) CustomerManager::Instance->HelpBack(CleanedShare());
    currentBarnacleValue = 0;
    waiting = false;
    if (MainView::Instance) MainView::Instance->Show();
    Hide();
}

void HelpView::PointDown() {
    if (waiting) return;
    showKnife = true;
    // Both flags are needed: showKnife lets Update move the knife, isMoving lets KnifeMove measure
    // the pointer's speed.
    if (KnifeMove* knife = knifeMove.Get()) knife->isMoving = true;
}

void HelpView::PointUp() {
    showKnife = false;
    if (KnifeMove* knife = knifeMove.Get()) knife->isMoving = false;
}

void HelpView::OnSliderChange(float arg) {
    ScrapeWord* word = scrapeWord.Get();
    if (!word || !nowCustomerObj || !word->scrapeCamera) return;
    // Scales the framed size, not the current one, so repeated changes do not add up: with a
    // cameraSize of 8, 0.5 gives 4 however the slider got there.
    word->scrapeCamera->SetOrthographicSize(cameraSize * arg);
}

float HelpView::Degree() const {
    const Customer* who = customer.Get();
    return who ? static_cast<float>(who->customerConfig.degree) : 0.0f;
}

float HelpView::CleanedShare() const {
    const float degree = Degree();
    // With a degree of 200 and 50 pieces each is worth 4, so 30 cleaned pieces give 120 / 200 =
    // 0.6. No customer or a degree of 0 gives 0 instead of a division by zero.
    return degree > 0 ? currentBarnacleValue / degree : 0.0f;
}

void HelpView::RefreshUI() {
    // One piece of eight is 12.5 percent and shows as 12, the even neighbour.
    const int percent = RoundHalfEven(static_cast<double>(CleanedShare()) * 100.0);
    if (auto* label = textBarnacle.Get())
        label->SetText(LocalisedFormat("barnacleprogress", "藤壶清理进度:{}%", percent));
}

void HelpView::SetEveryBarnacleValue(int count) {
    // A model without barnacles pays nothing rather than dividing by zero.
    everyBarnacleValue = count > 0 ? Degree() / static_cast<float>(count) : 0.0f;
}

void HelpView::IncrementTotalValue() {
    currentBarnacleValue += everyBarnacleValue;
    RefreshUI();
}

// Without a customer this is 0, and a piece with no durability left ignores hits.
int HelpView::PieceDurability() const {
    const Customer* who = customer.Get();
    return who ? who->customerConfig.endurance : 0;
}

engine::Node* HelpView::ModelParent() const {
    const ScrapeWord* word = scrapeWord.Get();
    return word ? word->modelParent.Get() : nullptr;
}
