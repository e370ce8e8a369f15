#pragma once
// The share panel, opened from the main screen's stop-recording button. Sharing a recording is
// not offered on this platform, so its button does nothing.
#include "services/SceneSingleton.h"
#include "ui/ViewBase.h"

class ShareView : public SceneSingleton<ShareView, ViewBase> {
public:
    /// Registers the instance and hides the panel.
    void Awake() override;

    void Show();
    void Hide();
    void ClickShare();
};
