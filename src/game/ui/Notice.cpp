/*
 * Forwards opening and closing to the popup animations it inherits.
 */
#include "ui/Notice.h"

void Notice::Awake() { Publish(); }

void Notice::Show() { AnimPopupShow(); }

void Notice::Hide() { AnimPopupHide(); }

void Notice::ClickClose() { AnimPopupHide(); }
