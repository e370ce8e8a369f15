#pragma once
// The share panel, opened from the main screen's stop-recording button. Sharing a recording is
// not offered on this platform, so its button does nothing.
#include "ui/ViewBase.h"

class ShareView : public ViewBase {
public:
    /// Set when the view is created.
    static ShareView* Instance;

    /// Registers the instance and hides the panel.
    void Awake() override;
    /// Also on a world torn down without destroy callbacks, so the accessor never dangles.
    ~ShareView() override;

    void Show();
    void Hide();
    void ClickShare();
};
