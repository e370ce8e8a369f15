/*
 * Switches a hook between its two phases and turns contacts into blows. HookIn arms the contact
 * shape and trail for sinking; HookBack disarms them, brings in the line and starts the reel sound
 * at a computed `level`. AudioStatu mutes that sound or brings back the same `level`. A contact
 * passes through OnTriggerEnter2D to the fish and then to Jolt, which animates the picture alone.
 */
#include "fishing/Hook.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "fishing/FishBase.h"
#include "services/SoundManager.h"

void Hook::Awake() {
    if (!trans) trans = GetNode().Ref();
}

void Hook::HookIn() {
    if (auto* line = hookLine.Get()) line->SetEnabled(false);
    if (auto* shape = hookCollider.Get()) shape->SetEnabled(true);
    if (auto* trail = hookTrail.Get()) {
        trail->SetEnabled(true);
        trail->SetEmitting(true);
    }
}

void Hook::HookBack() {
    if (auto* shape = hookCollider.Get()) shape->SetEnabled(false);
    if (auto* trail = hookTrail.Get()) {
        trail->Clear();
        trail->SetEmitting(false);
        trail->SetEnabled(false);
    }
    if (auto* line = hookLine.Get()) line->SetEnabled(true);

    if (!audioSource) {
        if (auto* own = GetComponent<engine::AudioSource>()) {
            own->SetReverbZoneMix(0);
            own->SetLoop(true);
            audioSource = RefTo(*own);
        }
    }
    engine::AudioSource* source = audioSource.Get();
    SoundManager* sounds = SoundManager::Instance;
    const AudioItem* reel = sounds ? sounds->GetSound("ReelingDrop") : nullptr;
    // Without a source or a reel entry `level` keeps its earlier value; shape, trail and line are
    // already switched by now.
    if (!source || !reel) return;
    source->SetClip(reel->clip);
    // A ratio of 0.5 with the effect volume at 80 gives 0.5 × 80 × 0.01 = 0.4.
    level = reel->ratio * sounds->Soundvolume() * 0.01f;
    source->SetVolume(level);
    source->Play();
}

void Hook::AudioStatu(bool play) {
    // The restored level is the reel's own, so the effect volume setting keeps applying.
    if (auto* source = audioSource.Get()) source->SetVolume(play ? level : 0.0f);
}

void Hook::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetNode().CompareTag("Fish")) return;
    FishBase* fish = other.GetNode().GetComponent<FishBase>();
    if (!fish || !hookConfig) return;
    fish->OnHitFish(hookConfig->damage);
    Jolt();
}

void Hook::Jolt() {
    engine::Node* node = picture.Get();
    if (!node) return;
    // A blow can land mid-jolt, so the running sequence is stopped and the picture put back to its
    // rest pose; each kick then starts from the same angle and size.
    jolt.Kill();
    node->SetLocalEulerAngles({0, 0, 0});
    node->SetLocalScale({1, 1, 1});
    // With 0.2 s in all a step is 0.05 s: kick to -22 degrees and swell for one step, swing to 14
    // for one, settle over two.
    const float step = JoltSeconds / 4;
    jolt =
        engine::Tweens::Sequence(*node)
            .Append(engine::Tweens::Rotate(*node, {0, 0, -22}, step, engine::RotateMode::Fast, engine::Space::Local))
            .Join(engine::Tweens::Scale(*node, 1.3f, step))
            .Append(engine::Tweens::Rotate(*node, {0, 0, 14}, step, engine::RotateMode::Fast, engine::Space::Local))
            .Append(engine::Tweens::Rotate(*node, {0, 0, 0}, 2 * step, engine::RotateMode::Fast, engine::Space::Local)
                        .SetEase(engine::Ease::OutBack))
            .Join(engine::Tweens::Scale(*node, 1.0f, 2 * step));
}
