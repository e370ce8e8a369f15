#pragma once
// One fishing cast from start to finish: the bag and bait checks, one bait spent, a hook of
// the player's hook level sent down from the rod tip, steering, the wall hold, line and depth,
// the hundred-metre messages, the three stop rules (line out, bag full, hook material full),
// the reel-in and the hand-over of the catch to the result screen. Captures are reported
// back through AddFish. Main thread only.
//
// Units: world units (y up, 0.7 units per metre of depth), metres for line and depth, seconds
// of scaled game time, degrees. The hook hangs from the rod tip `hookPoint`, so its local
// position is measured from the tip and depth is counted from there.
#include <functional>
#include <map>

#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"
#include "engine/render/Camera.h"
#include "fishing/CameraFollow.h"
#include "fishing/CastScreens.h"
#include "fishing/Hook.h"
#include "services/SceneSingleton.h"
#include "tables/IHookMatConfig.h"
#include "tables/IRodConfig.h"

class Tourist;

class FishingLogic : public SceneSingleton<FishingLogic> {
public:
    /// What a cast asks of the screens around it (see CastScreens.h).
    using Screens = CastScreens;

    /// Where the camera rig looks when no cast is under way.
    engine::NodeRef playerCameraPos;
    /// The camera rig's follow behaviour (a CameraFollow: the cast sets its target and speed);
    /// also read by fish and debris for their distance test, through its node.
    engine::ComponentRef<CameraFollow> cameraFollow;
    /// Catches of this cast by species id: species already in the album before the cast…
    std::map<int, int> captureFish;
    /// …and species that were new to the album when first caught in this cast.
    std::map<int, int> captureFishNew;
    /// The tutorial guide; other screens advance its step through this field.
    engine::ComponentRef<Tourist> tourist;
    /// The hook of the current cast; empty before the first cast and after each reel-in.
    engine::ComponentRef<Hook> hook;
    /// The rod tip: parent of the hook and where it is reeled back to.
    engine::NodeRef hookPoint;
    /// Steering speed, degrees per second.
    float hookRotateSpeed = 200;
    /// The world camera; shaken by captures.
    engine::ComponentRef<engine::Camera> cameraWord;
    /// Steering: -1 left, 0 none, +1 right.
    int direction = 0;
    /// The wall probe met a wall this frame: the hook is held.
    bool isHitWall = false;
    /// Metres of line paid out in this cast.
    float lineLength = 0;
    /// Metres of the hook below the rod tip.
    float currentDepth = 0;
    /// World units of the wall probe; replaced at every cast start.
    float rayLength = 2;
    /// Layers the probe sees; replaced at start by the mask of the layer "Wall".
    int layerWall = 256;
    /// The hook's sinking direction this frame (its down axis).
    engine::Vec2 moveDirection{};
    /// The hook's world position this frame (the probe's origin).
    engine::Vec2 hookPos{};
    /// Catches of this cast, fish and debris together.
    int currentFishCount = 0;
    /// Records of the saved rod and material levels, taken at cast start; owned by ConfigInit.
    const IRodConfig* rodConfig = nullptr;
    const IHookMatConfig* hookMatConfig = nullptr;
    /// Countdown shown during the cast, seconds; it ends nothing.
    float fishingTime = 0;
    /// Depth of the last hundred-metre message of this cast, metres.
    int lastTriggeredDepth = 0;
    /// Deepest depth of any cast since the main scene started, metres; never reset by a cast.
    float maxDepth = 0;
    Screens screens;

    void Awake() override;
    /// Not fishing, the wall mask, season 1 and its fish.
    void Start() override;
    /// The cast's per-frame step: reel line while reeling in, otherwise sinking.
    void LateUpdate() override;

    /// Starts a cast, or refuses with a tip ("背包已达上限", "鱼饵不足"). A saved level without
    /// a table row, or a hook tier without a template, is logged and the cast is not started
    /// (no bait spent). Call only while no cast is under way.
    void StartFishing();
    /// Starts the reel-in; nothing while one runs. At its end the result screen opens.
    void StopFishing();
    /// Steering buttons: pressed (true) or released (false). Accepted only while sinking;
    /// releasing either button stops steering.
    void ToLeft(bool down);
    void ToRight(bool down);
    /// Counts and stores one catch of species `fishId` of kind `type` (3: debris).
    void AddFish(int fishId, int type);
    /// Stores the season and builds the fish population.
    void ChangeSeason(int season);
    /// Shakes the world camera as a capture does.
    void DoShakeCamera();

private:
    /// The hook of this cast under the rod tip, or nullptr after logging why it cannot be made.
    Hook* MakeHook(const IHookConfig& record);
    void Sink(Hook& current);
    void ReelLine(Hook& current);
    void EndReel();
};
