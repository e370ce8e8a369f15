#pragma once
// The TikTok host's sidebar reward entry: its widgets and flags are kept, without behaviour.
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Button.h"

class TTSidebarManager : public engine::Component {
public:
    /// Preference that would remember a claimed sidebar gift.
    static constexpr const char* SideBarClaimedKey = "SideBarClaimed";

    engine::ComponentRef<engine::Button> openTTSideBarBtn;
    engine::ComponentRef<engine::Button> claimBtn;
    engine::NodeRef content;
    engine::ComponentRef<engine::Button> giftBtn;
    bool isClaimed = false;
    bool canOpenTTSideBar = false;
};
