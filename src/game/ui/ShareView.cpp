/*
 * Opens and closes the share popup, hidden from Awake on; ClickShare does nothing.
 */
#include "ui/ShareView.h"

#include "engine/core/Node.h"

void ShareView::Awake() {
    Publish();
    if (auto* c = content.Get()) c->SetActive(false);
}

void ShareView::Show() { AnimPopupShow(); }

void ShareView::Hide() { AnimPopupHide(); }

void ShareView::ClickShare() {}
