#pragma once
// The notice popup: a message from the crew, opened from the main screen's notice button and
// closed by its close button.
#include "ui/ViewBase.h"

class Notice : public ViewBase {
public:
    /// Set when the view is created.
    static Notice* Instance;

    void Awake() override;
    /// Also on a world torn down without destroy callbacks, so the accessor never dangles.
    ~Notice() override;

    void Show();
    void Hide();
    void ClickClose();
};
