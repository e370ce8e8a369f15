#include "ui/Notice.h"

Notice* Notice::Instance = nullptr;

void Notice::Awake() { Instance = this; }

Notice::~Notice() {
    if (Instance == this) Instance = nullptr;
}

void Notice::Show() { AnimPopupShow(); }

void Notice::Hide() { AnimPopupHide(); }

void Notice::ClickClose() { AnimPopupHide(); }
