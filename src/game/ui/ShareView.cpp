#include "ui/ShareView.h"

#include "engine/core/Node.h"

ShareView* ShareView::Instance = nullptr;

void ShareView::Awake() {
    Instance = this;
    if (auto* c = content.Get()) c->SetActive(false);
}

ShareView::~ShareView() {
    if (Instance == this) Instance = nullptr;
}

void ShareView::Show() { AnimPopupShow(); }

void ShareView::Hide() { AnimPopupHide(); }

void ShareView::ClickShare() {}
