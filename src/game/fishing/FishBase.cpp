#include "fishing/FishBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "fishing/DanglingCatch.h"
#include "fishing/FishingLogic.h"
#include "fishing/HitPips.h"
#include "fishing/Hook.h"
#include "save/GameData.h"
#include "scenes/Bubbles.h"
#include "services/GameCalls.h"
#include "startup/GameStatus.h"
#include "ui/DisplaySettings.h"

namespace {

// Beyond this many units above or below the camera rig a creature is off screen.
constexpr float SightWindow = 20.0f;

void ReportCatch(int id, int type) {
    if (FishingLogic::Instance) FishingLogic::Instance->AddFish(id, type);
}
void StopCast() {
    if (FishingLogic::Instance) FishingLogic::Instance->StopFishing();
}
void ShakeFishingCamera() {
    FishingLogic* logic = FishingLogic::Instance;
    if (!logic || !logic->cameraWord || DisplaySettings::Single().CalmMotion()) return;
    engine::Tweens::ShakePosition(
        logic->cameraWord->GetNode(),
        {.duration = 0.2f, .strength = 0.3f, .vibrato = 2, .randomness = 15, .fadeOut = true});
}
// What the player sees of a catch: bubbles burst where it was struck, and its picture snaps
// to the hook and hangs there for the rest of the cast.
void ShowCatch(const FishBase& fish) {
    if (engine::Node* water = fish.GetNode().Parent()) BurstBubbles(*water, fish.GetNode().Position());
    FishingLogic* logic = FishingLogic::Instance;
    if (Hook* hook = logic ? logic->hook.Get() : nullptr) DanglingCatch::Hang(*hook, fish);
}
// The camera rig's node, or null.
const engine::Node* CameraRig() {
    const FishingLogic* logic = FishingLogic::Instance;
    const CameraFollow* follow = logic ? logic->cameraFollow.Get() : nullptr;
    return follow ? &follow->GetNode() : nullptr;
}

}  // namespace

void FishBase::InitData() {
    if (!fishConfig) return;
    const float size = fishConfig->size;
    GetNode().SetLocalScale({size, size, size});
    health = fishConfig->hp;
}

void FishBase::OnHitFish(int damage) {
    GameCalls::Sound("FishHit");
    StopCoroutine(hitRoutine);
    hitRoutine = StartCoroutine(HitColor());
    health -= damage;
    HitPips::AfterBlow(*this, damage);
    if (health <= 0) {
        OnCaptureFish();
        return;
    }
    if (engine::Random::Range(1, 100) < 50) speedAdd = static_cast<float>(engine::Random::Range(3, 6));
}

// A white flash rather than the red tint: a tint can only darken a bright picture, and a blow
// must read at once.
engine::Routine FishBase::HitColor() {
    if (spriteRenderer) spriteRenderer->MaterialInstance().SetFloat(engine::Material::FlashProperty, 1);
    co_await engine::WaitForSeconds{0.1f};
    if (spriteRenderer) {
        spriteRenderer->MaterialInstance().SetFloat(engine::Material::FlashProperty, 0);
        spriteRenderer->SetColor({1, 1, 1, 1});
    }
}

void FishBase::OnCaptureFish() {
    if (fishCollider) fishCollider->SetEnabled(false);
    inited = false;
    if (fishConfig) ReportCatch(fishConfig->id, fishConfig->type);
    ShowCatch(*this);
    // Cuts a running flash short: the catch stays lit as it goes.
    StopAllCoroutines();

    engine::Node& node = GetNode();
    engine::Tweens::Sequence(node)
        .Append(engine::Tweens::Scale(node, node.LocalScale() * 1.1f, 0.1f))
        .AppendCallback(ShakeFishingCamera)
        .Append(engine::Tweens::Scale(node, 0.0f, 0.3f))
        .OnComplete([&node] {
            if (GameData::Single().BagFull()) StopCast();
            engine::World::Get().Destroy(node);
        });
}

bool FishBase::OutOfSight() const {
    const GameStatus* status = GameStatus::Instance;
    if (!status || !status->optimize) return false;
    const engine::Node* rig = CameraRig();
    return rig && std::fabs(GetNode().Position().y - rig->Position().y) > SightWindow;
}

void FishBase::Swim() {
    engine::Node& node = GetNode();
    const float dt = engine::Time::DeltaTime();
    const auto clock = static_cast<float>(engine::Time::TimeSinceStart());
    node.Translate(node.Right() * (speed * dt * speedAdd) + node.Up() * (std::sin(clock * sinSpeed) * 0.5f * dt));
}

void FishBase::Wander() {
    const float dt = engine::Time::DeltaTime();
    // The heading changes one tick of 1/60 s after the wait runs out: at 60 frames a second, on
    // the next frame. A longer frame that already holds that moment changes it at once, and whole
    // ticks it ran past count toward the next wait, so fish turn and dart as often at 20 frames a
    // second as at 60 (and swim as fast on average, which decides how often they meet the hook).
    constexpr float Tick = 1.0f / 60.0f;
    float overdue = 0;  // seconds past that moment at the end of this frame
    if (waitTime > 0) {
        waitTime -= dt;
        overdue = -waitTime - Tick;
        if (overdue < Tick / 2) overdue = -1;  // not yet (half a tick spares rounding)
    } else {
        overdue = std::max(0.0f, dt - waitTime - Tick);
    }
    if (overdue >= 0) {
        const float ticks = std::max(0.0f, std::floor(overdue / Tick - 0.5f));
        waitTime = engine::Random::Range(2.0f, 6.0f) - ticks * Tick;
        GetNextPoint();
        if (engine::Random::Range(0, 100) < 50) speedAdd = engine::Random::Range(1.0f, 4.0f);
    }
    if (speedAdd > 1) speedAdd -= dt;
}
