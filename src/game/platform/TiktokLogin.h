#pragma once
// The TikTok host's login panel: only its version label is kept, without behaviour.
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Text.h"

class TiktokLogin : public engine::Component {
public:
    engine::ComponentRef<engine::Text> tVersion;
};
