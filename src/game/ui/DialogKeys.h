#pragma once
// The dialog on keys and pad: confirm (Space, Return, pad A) presses its OK, close (Escape,
// pad B) its cancel button while that is shown, so a key answers exactly as a tap does. While
// the dialog is open it is the only thing that listens (the screens' own keys stand aside).
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

class Tips;

class DialogKeys : public engine::Component {
public:
    engine::ComponentRef<Tips> tips;

    void Update() override;
};
