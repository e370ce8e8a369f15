#pragma once
// The TikTok host's screen recorder: only its single instance exists; recording is not
// implemented. A later instance destroys its own object.
#include "engine/core/Component.h"

class TikTokRecorder : public engine::Component {
public:
    static TikTokRecorder* Instance;

    void Awake() override;
    ~TikTokRecorder() override;
};
