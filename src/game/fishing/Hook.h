#pragma once
// The hook of one cast, on every hook template "prefab/hook/hook_{id}". The cast controller
// (FishingLogic) makes it under the rod tip, moves and turns it, and destroys it after the
// reel-in. While it sinks its contact shape strikes every fish or debris it starts touching;
// while it is reeled in the shape is off, the line is drawn and the reel sound loops.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "tables/IHookConfig.h"

class Hook : public engine::Component {
public:
    /// The hook's own node; the cast moves and turns it.
    engine::NodeRef trans;
    /// Trigger that touches fish while sinking; off while reeling in.
    engine::ComponentRef<engine::CircleCollider2D> hookCollider;
    /// Fading trail behind the sinking hook.
    engine::ComponentRef<engine::TrailRenderer> hookTrail;
    /// The line from the rod tip to the hook, shown only while reeling in; the cast sets its
    /// two ends (world space) every frame.
    engine::ComponentRef<engine::LineRenderer> hookLine;
    /// Child marker whose distance from the hook's origin (x, y) is the wall probe's length.
    engine::NodeRef rayPoint;
    /// The looping reel sound; when empty, the source on the hook's own node is taken at the
    /// reel-in.
    engine::ComponentRef<engine::AudioSource> audioSource;
    /// The hook level record, set by the cast right after the hook is made; its `damage` is
    /// dealt per touch. Owned by ConfigInit; nullptr strikes nothing.
    const IHookConfig* hookConfig = nullptr;
    /// The hook's picture (a child); jolted by every blow. May be empty.
    engine::NodeRef picture;
    /// Seconds of the jolt.
    static constexpr float JoltSeconds = 0.2f;

    void Awake() override;

    /// Sinking: line off, contact shape on, trail on.
    void HookIn();
    /// Reeling in: contact shape off, trail cleared and off, line on, and the sound
    /// "ReelingDrop" looping at its ratio × the effect volume.
    void HookBack();
    /// Silences the sound source (false) or gives it back its level (true); nothing while the
    /// hook has no source yet.
    void AudioStatu(bool play);

    /// One blow per touch: a shape tagged "Fish" whose node carries a FishBase; the hook's
    /// picture jolts.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// The jolt of a blow: the picture kicks aside and swells, then settles.
    void Jolt();

private:
    /// What AudioStatu(true) restores: full level until the reel sound sets its own.
    float level = 1;
    /// The jolt under way, cut short by the next blow: only jolts move the picture, and
    /// stopping this one finds it without looking through every tween in the water.
    engine::Tween jolt;
};
