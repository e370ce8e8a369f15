#pragma once
// The few flags that several parts of the game share. One instance for the process: it
// survives scene switches, and a later duplicate destroys its own node.
#include "services/SceneSingleton.h"

class GameStatus : public SceneSingleton<GameStatus> {
public:
    /// World units per metre of depth: d metres lie at y = -0.7 d.
    static constexpr float depthometer = 0.7f;
    /// Half-width of the water column in world units: the water spans x in [-25, 25].
    static constexpr float horizontalLimit = 25.0f;

    /// Off-screen fish and debris skip their movement. Always on: there is no editor run.
    bool optimize = false;
    /// The current season; the fishing controller sets it to 1.
    int season = 0;
    /// A cast is under way (sinking or reeling).
    bool isFishing = false;
    /// The hook is being reeled back.
    bool isTakeBack = false;
    /// The customer at the counter brings a fish covered in barnacles.
    bool needHelp = false;

    void Awake() override;
};
