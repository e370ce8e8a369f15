#pragma once
// The notice popup: a message from the crew, opened from the main screen's notice button and
// closed by its close button.
#include "services/SceneSingleton.h"
#include "ui/ViewBase.h"

class Notice : public SceneSingleton<Notice, ViewBase> {
public:
    void Awake() override;

    void Show();
    void Hide();
    void ClickClose();
};
