#pragma once
// The TikTok host's screen recorder: only its single instance exists; recording is not
// implemented. A later instance destroys its own object.
#include "services/SceneSingleton.h"

class TikTokRecorder : public SceneSingleton<TikTokRecorder> {
public:
    void Awake() override;
};
