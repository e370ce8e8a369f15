#include "fishing/FishingLogic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "fishing/FishManager.h"
#include "localization/Localised.h"
#include "save/GameData.h"
#include "services/Common.h"
#include "services/GameCalls.h"
#include "services/ResourceManager.h"
#include "startup/GameStatus.h"
#include "tables/ConfigInit.h"
#include "tables/GameConfig.h"
#include "ui/DisplaySettings.h"

namespace {

// Share of the rod's speed at which the hook sinks.
constexpr float SinkFactor = 0.8f;
// World units within which a probe that meets rock counts as touching it.
constexpr float TouchingRock = 1e-3f;
// Metres within which a depth counts as whole.
constexpr float DepthRounding = 1e-3f;
// Reel-in seconds per unit of distance from the rod tip, and the shortest reel-in.
constexpr float ReelSecondsPerUnit = 0.01f;
constexpr float ShortestReel = 1.0f;
constexpr float SinkingCameraSpeed = 6.0f;
constexpr float ReelingCameraSpeed = 16.0f;

template <typename F, typename... A>
void Call(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
}

void Follow(CameraFollow* rig, engine::Node* target) {
    if (rig) rig->target = target ? target->Ref() : engine::NodeRef{};
}

void FollowSpeed(CameraFollow* rig, float speed) {
    if (rig) rig->speed = speed;
}

}  // namespace

void FishingLogic::Awake() { Publish(); }

void FishingLogic::Start() {
    // The flags outlive the scene: a reel-in cut short by a scene switch never reached its end,
    // and the next cast must not start in the reel branch.
    if (GameStatus* status = GameStatus::Instance) {
        status->isFishing = false;
        status->isTakeBack = false;
    }
    layerWall = engine::LayerMask::GetMask({"Wall"});
    ChangeSeason(1);
}

void FishingLogic::ChangeSeason(int season) {
    if (GameStatus::Instance) GameStatus::Instance->season = season;
    if (FishManager::Instance) FishManager::Instance->InitFishs();
}

void FishingLogic::StartFishing() {
    GameData& data = GameData::Single();
    if (data.BagFull()) {
        GameCalls::Toast(Localised("bagfull", "背包已达上限"));
        return;
    }
    if (data.Bait() <= 0 && !data.IsBaitUnlimited()) {
        GameCalls::Toast(Localised("nobait", "鱼饵不足"));
        Call(screens.showBait);
        return;
    }

    // Checked before anything is spent, so a record with a level the tables lack loses nothing.
    GameStatus* status = GameStatus::Instance;
    const ConfigInit* config = ConfigInit::Instance;
    if (!status || !config || !hookPoint) {
        engine::Log::Error("钓鱼没有开始：{}", !status   ? "没有 GameStatus"
                                               : !config ? "没有 ConfigInit"
                                                         : "没有 hookPoint");
        return;
    }
    const IRodConfig* rod = config->GetRodConfigData(data.RodLevel());
    const IHookMatConfig* mat = config->GetHookMatConfigData(data.MatLevel());
    const IHookConfig* hookRecord = config->GetHookConfigData(data.HookLevel());
    if (!rod || !mat || !hookRecord) {
        engine::Log::Error("钓鱼没有开始：存档的等级没有配置（鱼竿 {}，鱼钩材质 {}，鱼钩 {}）", data.RodLevel(),
                           data.MatLevel(), data.HookLevel());
        return;
    }
    Hook* made = MakeHook(*hookRecord);
    if (!made) return;

    data.SetBait(data.Bait() - 1);
    if (FishManager::Instance) FishManager::Instance->CheckFishs();

    isHitWall = false;
    currentFishCount = 0;
    lastTriggeredDepth = 0;
    direction = 0;
    lineLength = 0;
    currentDepth = 0;
    rodConfig = rod;
    hookMatConfig = mat;
    fishingTime = static_cast<float>(rod->time);
    captureFish.clear();
    captureFishNew.clear();

    GameCalls::Music("UnderWater");
    GameCalls::Sound("HookSplashIn");
    Call(screens.goFishing, true);
    status->isFishing = true;

    hook = RefTo(*made);
    made->hookConfig = hookRecord;
    if (engine::Node* ray = made->rayPoint.Get()) rayLength = ray->LocalPosition().xy().Length();

    FollowSpeed(cameraFollow.Get(), SinkingCameraSpeed);
    Follow(cameraFollow.Get(), &made->GetNode());
    made->HookIn();
    data.SaveData();
}

Hook* FishingLogic::MakeHook(const IHookConfig& record) {
    const std::string key = fmt::format("prefab/hook/hook_{}", record.id);
    const auto object = ResourceManager::Single().LoadObject(key);
    engine::Node* node = object ? object->Instantiate(hookPoint.Get()) : nullptr;
    if (!node) {
        engine::Log::Error("钓鱼没有开始：等级为{}的鱼钩没有模板 {}", record.level, key);
        return nullptr;
    }
    Hook* made = node->GetComponent<Hook>();
    if (!made) {
        engine::Log::Error("钓鱼没有开始：模板 {} 没有 Hook", key);
        engine::World::Get().Destroy(*node);
    }
    return made;
}

void FishingLogic::LateUpdate() {
    const GameStatus* status = GameStatus::Instance;
    Hook* current = hook.Get();
    if (!status || !status->isFishing || !current || !rodConfig || !hookMatConfig) return;
    current->AudioStatu(!isHitWall);
    if (status->isTakeBack) {
        ReelLine(*current);
        return;
    }
    Sink(*current);
}

void FishingLogic::ReelLine(Hook& current) {
    engine::LineRenderer* line = current.hookLine.Get();
    engine::Node* tip = hookPoint.Get();
    if (!line || !line->IsActiveAndEnabled() || !tip) return;
    line->SetPosition(0, tip->Position());
    line->SetPosition(1, current.GetNode().Position());
}

void FishingLogic::Sink(Hook& current) {
    const float dt = engine::Time::DeltaTime();
    engine::Node& node = current.GetNode();
    fishingTime -= dt;
    hookPos = node.Position().xy();
    // A steered hook sinks along an arc. The frame's move is the arc's chord: it runs along the
    // heading halfway through the turn and is a little shorter than the arc, so one long frame
    // ends where a run of short ones would.
    const float turn = dt * hookRotateSpeed * static_cast<float>(direction);
    engine::Vec2 path = node.Down().xy();
    if (direction != 0) {
        engine::Vec3 euler = node.LocalEulerAngles();
        euler.z += turn / 2;
        node.SetLocalEulerAngles(euler);
        path = node.Down().xy();
        euler.z += turn / 2;
        node.SetLocalEulerAngles(euler);
    }
    moveDirection = node.Down().xy();
    const float half = std::fabs(turn) / 2 * engine::Deg2Rad;
    const float chord = half > 0 ? std::sin(half) / half : 1.0f;

    // Held at a wall: line, depth, messages, displays and the stop rules wait; the countdown runs.
    isHitWall = static_cast<bool>(engine::Physics2D::Raycast(hookPos, moveDirection, rayLength, layerWall));
    if (isHitWall) return;

    // The probe covers the whole frame's move and the hook stops where the probe meets the rock,
    // so a long frame (a slow machine) cannot carry it into the rock and it is held from there, as
    // short frames would have left it. The line never pays out past the rod's length either.
    float arc = rodConfig->speed * SinkFactor * dt;
    const float lineLeft = (static_cast<float>(rodConfig->length) - lineLength) * GameStatus::depthometer;
    bool lineOut = arc >= lineLeft;
    if (lineOut) arc = std::max(0.0f, lineLeft);
    float move = arc * chord;
    if (const auto rock = engine::Physics2D::Raycast(hookPos, path, move + rayLength, layerWall)) {
        const float free = rock.distance - rayLength;
        isHitWall = free < move || free <= TouchingRock;
        // Already touching (a frame stopped there): held, without a rounding's worth of sinking.
        if (free <= TouchingRock) return;
        if (isHitWall) {
            arc *= free / move;
            move = free;
            lineOut = false;
        }
    }
    const float before = -node.LocalPosition().y / GameStatus::depthometer;
    node.Translate(engine::Vec3{path.x, path.y, 0} * move);
    lineLength = lineOut ? static_cast<float>(rodConfig->length) : lineLength + arc / GameStatus::depthometer;
    currentDepth = -node.LocalPosition().y / GameStatus::depthometer;
    // Less the rounding of the hook's world position: a whole line paid out straight down reads
    // as its whole metres, not one short.
    if (const float whole = std::round(currentDepth); std::fabs(currentDepth - whole) < DepthRounding)
        currentDepth = whole;
    maxDepth = std::max(maxDepth, currentDepth);

    // A new hundred reached, also when one frame ran past it.
    const int metres = static_cast<int>(currentDepth);
    const int hundred = metres / 100 * 100;
    if (hundred > lastTriggeredDepth && (metres == hundred || before < static_cast<float>(hundred))) {
        GameCalls::Toast(LocalisedFormat("depthreached", "到达{}米！", hundred));
        lastTriggeredDepth = hundred;
    }

    Call(screens.setFishCount, currentFishCount, hookMatConfig->maxFishCount);
    Call(screens.setDepth, static_cast<int>(lineLength), rodConfig->length);
    Call(screens.setTimer, fishingTime);

    const GameData& data = GameData::Single();
    if (lineLength >= static_cast<float>(rodConfig->length) || data.BagFull() ||
        currentFishCount >= hookMatConfig->maxFishCount)
        StopFishing();
}

void FishingLogic::StopFishing() {
    GameStatus* status = GameStatus::Instance;
    if (!status || status->isTakeBack) return;
    status->isTakeBack = true;

    GameData& data = GameData::Single();
    const int deepest = static_cast<int>(maxDepth);
    if (data.MaxDepth() < deepest) data.SetMaxDepth(deepest);
    data.SaveData();

    FollowSpeed(cameraFollow.Get(), ReelingCameraSpeed);
    Hook* current = hook.Get();
    if (current) current->HookBack();
    isHitWall = false;
    direction = 0;
    Call(screens.refreshUI);
    if (!current) {
        // A hook destroyed from outside: nothing to reel, the cast ends here.
        EndReel();
        return;
    }

    engine::Node& node = current->GetNode();
    const float seconds = node.LocalPosition().xy().Length() * ReelSecondsPerUnit;
    engine::Log::Info("回收时间：{}", seconds);
    if (engine::Node* tip = hookPoint.Get()) Common::LookUpForXY(&node, tip->Position());
    const auto self = RefTo(*this);
    engine::Tweens::Move(node, {0, 0, 0}, std::max(seconds, ShortestReel), engine::Space::Local)
        .SetEase(engine::Ease::Linear)
        // Tweens move the hook after LateUpdate: redraw the line so it does not trail a frame.
        .OnUpdate([self] {
            FishingLogic* logic = self.Get();
            Hook* reeled = logic ? logic->hook.Get() : nullptr;
            if (reeled) logic->ReelLine(*reeled);
        })
        .OnComplete([self] {
            if (FishingLogic* logic = self.Get()) logic->EndReel();
        });
}

void FishingLogic::EndReel() {
    GameCalls::Music("AboveWater");
    GameCalls::Sound("HookSplashOut");
    Call(screens.goFishing, false);
    Follow(cameraFollow.Get(), playerCameraPos.Get());
    if (GameStatus* status = GameStatus::Instance) {
        status->isFishing = false;
        status->isTakeBack = false;
    }
    if (Hook* current = hook.Get()) engine::World::Get().Destroy(current->GetNode());
    hook = {};
    Call(screens.showResult);
    FollowSpeed(cameraFollow.Get(), SinkingCameraSpeed);
}

void FishingLogic::ToLeft(bool down) {
    const GameStatus* status = GameStatus::Instance;
    const bool sinking = status && status->isFishing && !status->isTakeBack;
    direction = sinking && down ? -1 : 0;
}

void FishingLogic::ToRight(bool down) {
    const GameStatus* status = GameStatus::Instance;
    const bool sinking = status && status->isFishing && !status->isTakeBack;
    direction = sinking && down ? 1 : 0;
}

void FishingLogic::AddFish(int fishId, int type) {
    GameData& data = GameData::Single();
    const auto& albums = data.Albums();
    if (std::find(albums.begin(), albums.end(), fishId) == albums.end()) {
        ++captureFishNew[fishId];
    } else if (auto known = captureFishNew.find(fishId); known != captureFishNew.end()) {
        ++known->second;
    } else {
        ++captureFish[fishId];
    }
    ++currentFishCount;
    if (type == static_cast<int>(GameConfig::FishType::Debris)) {
        data.AddDebris(fishId);
    } else {
        data.AddFish(fishId);
    }
}

void FishingLogic::DoShakeCamera() {
    engine::Camera* camera = cameraWord.Get();
    if (!camera || DisplaySettings::Single().CalmMotion()) return;
    engine::Tweens::ShakePosition(
        camera->GetNode(), {.duration = 0.2f, .strength = 0.3f, .vibrato = 2, .randomness = 15, .fadeOut = true});
}
