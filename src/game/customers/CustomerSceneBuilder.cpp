#include "customers/CustomerSceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "customers/CustomerManager.h"
#include "customers/Tourist.h"
#include "economy/HudLayout.h"
#include "economy/MainView.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"
#include "fishing/CoinRewardView.h"
#include "fishing/FishingLogic.h"
#include "fishing/ResultView.h"
#include "localization/LocalTxt.h"
#include "scenes/SceneryLayout.h"
#include "services/ResourceManager.h"
#include "ui/IdleLoop.h"

namespace {

namespace L = SceneryLayout;

// Where food leaves the player's hands: the feeding spot, at chest height.
constexpr engine::Vec3 StartFeed{L::FeedSpotX, L::DeckFloorY + 1.4f, 0};

struct Pose {
    const char* picture;
    const char* hint;
    const char* hintKey;
    float x;
};
// Each pose stands beside the place its step happens; the fourth points at the shop button.
const Pose Poses[] = {
    {"Image/tourist/pose_1", "站到船头，按大按钮出竿钓鱼！", "guide_1", L::FishingSpotX + 2.4f},
    {"Image/tourist/pose_2", "到桌边刮掉鱼鳞，鱼就变成鱼肉啦", "guide_2", L::ScrapeSpotX + 2.6f},
    {"Image/tourist/pose_3", "去柜台把鱼肉喂给客人，客人会付钱", "guide_3", L::FeedSpotX - 2.4f},
    {"Image/tourist/pose_4", "赚到钱啦！点左边的商店升级装备", "guide_4", L::FishingSpotX + 2.4f},
};
constexpr float PoseSize = 1.7f;
// On the hull below the figure: above it the deck panel of the screen would cover the hint.
constexpr float HintHeight = -1.05f;
constexpr float BobHeight = 0.12f;
constexpr float BobSeconds = 0.9f;

engine::NodeRef BuildPose(engine::Node& guide, int index, const Pose& pose) {
    engine::Node& part = guide.CreateChild("part" + std::to_string(index));
    part.SetLocalPosition({pose.x, L::DeckFloorY, 0});
    engine::Node& figure = part.CreateChild("figure");
    figure.SetLocalPosition({0, PoseSize / 2, 0});
    auto& picture = figure.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite(ResourceManager::Single().LoadSprite(pose.picture));
    picture.SetSize(engine::Vec2{PoseSize, PoseSize});
    picture.SetSortingLayer(L::Deck);
    picture.SetSortingOrder(6);
    engine::Node& hint = part.CreateChild("hint");
    hint.SetLocalPosition({0, HintHeight, 0});
    auto& text = hint.AddComponent<engine::WorldText>();
    engine::TextStyle style;
    style.size = 30;
    style.color = engine::Color::Hex(0xFFF6E5);
    style.outline = 3;
    style.outlineColor = engine::Color::Hex(0x4A2C12);
    text.SetStyle(style);
    text.SetPixelsPerUnit(80);
    text.SetText(pose.hint);
    Localise(text, pose.hintKey);
    text.SetSortingLayer(L::Actors);
    text.SetSortingOrder(40);
    // A gentle bob, so the guide catches the eye without moving off its spot.
    AddIdleLoop(figure, [](engine::Node& node) {
        return engine::Tweens::MoveY(node, PoseSize / 2 + BobHeight, BobSeconds, engine::Space::Local)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine)
            .SetUpdate(true);
    });
    return part.Ref();
}

template <typename T>
T* Find(const engine::Scene& scene, const std::string& path) {
    engine::Node* node = scene.Find(path);
    if (!node) engine::Log::Error("顾客：场景里没有 {}", path);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

void BuildCustomers(engine::Scene& scene) {
    engine::Node& deck = *scene.Find("Scenery/Deck");
    engine::Node& start = deck.CreateChild("startFeed");
    start.SetLocalPosition(StartFeed);
    auto& queue = scene.CreateRoot("CustomerManager").AddComponent<CustomerManager>();
    queue.customerParent = scene.Find("Scenery/customerParent")->Ref();
    queue.startFeed = start.Ref();

    engine::Node& guideNode = deck.CreateChild("Tourist");
    auto& guide = guideNode.AddComponent<Tourist>();
    guide.part1 = BuildPose(guideNode, 1, Poses[0]);
    guide.part2 = BuildPose(guideNode, 2, Poses[1]);
    guide.part3 = BuildPose(guideNode, 3, Poses[2]);
    guide.part4 = BuildPose(guideNode, 4, Poses[3]);
    // No pose until Start has read the step, so a finished guide never flashes.
    guide.nowIndex = 0;
    guide.RefreshIndex();
    if (auto* logic = scene.Find("FishingLogic")->GetComponent<FishingLogic>()) logic->tourist = RefTo(guide);
}

namespace {

// Where the cook walks and stands on deck, from the fishing spot to the counter, as the screen
// shows it: a large interface size must not put a button over the figure.
engine::Rect Walkway(const engine::NodeRef& deck) {
    constexpr float HalfFigure = 0.9f, FigureHeight = 2.1f;
    const engine::Node* node = deck.Get();
    const engine::Camera* camera = node ? engine::Camera::ForLayer(node->Layer()) : nullptr;
    if (!camera) return {};
    const engine::Vec2 a = camera->WorldToScreenPoint({L::FishingSpotX - HalfFigure, L::DeckFloorY + FigureHeight, 0});
    const engine::Vec2 b = camera->WorldToScreenPoint({L::FeedSpotX + HalfFigure, L::DeckFloorY, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

void BindCustomerLinks(engine::Scene& scene) {
    // Awake has not run yet while the scene is built: the views are found, not asked for.
    if (auto* result = Find<ResultView>(scene, "Canvas/ResultView")) result->touristSetIndex = TouristStep;
    if (auto* reward = Find<CoinRewardView>(scene, "Canvas/CoinRewardView")) reward->touristSetIndex = TouristStep;
    auto* view = Find<MainView>(scene, "MainView");
    if (!view) return;
    // The feed bubble over the feeding spot, the guide's hints and the name and hunger over the
    // customer's head stay readable: the widgets give way. The depth marks only decorate the
    // deck's view: where the screen is too crowded to keep clear of them, they hide.
    std::vector<engine::NodeRef> fixed;
    if (const engine::Node* bubble = scene.Find("Scenery/Deck/feedBubble")) fixed.push_back(bubble->Ref());
    if (engine::Node* guide = scene.Find("Scenery/Deck/Tourist"))
        for (engine::Node* part : guide->Children())
            if (engine::Node* hint = part->Find("hint")) fixed.push_back(hint->Ref());
    auto* layout = view->GetNode().GetComponent<HudLayout>();
    // Only the shallowest marks show from the deck, where the widgets that move are.
    constexpr std::size_t MarksFromTheDeck = 2;
    if (engine::Node* marks = scene.Find("Scenery/Column/DepthLines"); marks && layout)
        for (std::size_t i = 0; i < std::min(MarksFromTheDeck, marks->Children().size()); ++i)
            if (engine::Node* label = marks->Children()[i]->Find("label")) layout->yielding.push_back(label->Ref());
    if (const engine::Node* deck = scene.Find("Scenery/Deck"); deck && layout)
        layout->worldAreas = [deck = deck->Ref()] { return std::vector<engine::Rect>{Walkway(deck)}; };
    if (layout)
        layout->worldObstacles = [fixed = std::move(fixed)] {
            std::vector<engine::NodeRef> over = fixed;
            const Customer* who = CustomerManager::Instance ? CustomerManager::Instance->customer.Get() : nullptr;
            if (!who) return over;
            if (const auto* name = who->textName.Get()) over.push_back(name->GetNode().Ref());
            if (const auto* bar = who->progress.Get())
                if (engine::Node* frame = bar->GetNode().Parent()) over.push_back(frame->Ref());
            return over;
        };
    MainView::Links& links = view->links;
    links.touristStep = TouristStep;
    links.clickFeed = [] {
        if (CustomerManager::Instance) CustomerManager::Instance->ClickFeed();
    };
    links.clickHelp = [] {
        if (CustomerManager::Instance) CustomerManager::Instance->ClickHelp();
    };
    links.clickFeedWithAd = [] {
        if (CustomerManager::Instance) CustomerManager::Instance->ClickFeedWithAd();
    };
    links.customerBusy = [] { return CustomerManager::Instance && CustomerManager::Instance->isBusy; };
    links.showBusyTip = [] {
        if (CustomerManager::Instance) CustomerManager::Instance->ShowBusyTip();
    };
    links.getNextCustomer = [] {
        if (CustomerManager::Instance) CustomerManager::Instance->GetNextCustomer();
    };
}
