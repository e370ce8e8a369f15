/*
 * Scales a panel in or out by tween and holds the caller's isWaiting true meanwhile. The tween
 * clears that flag through a pointer after the function has returned, so the bool must outlive the
 * tween.
 */
#include "collection/AlbumPopup.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

namespace AlbumPopup {

void Grow(engine::Component& owner, engine::Node& panel, bool& isWaiting) {
    isWaiting = true;
    engine::Tweens::Kill(panel);
    panel.SetLocalScale({0, 0, 1});
    bool* waiting = &isWaiting;
    engine::Tweens::Scale(panel, {1, 1, 1}, Seconds).SetUpdate(true).SetTarget(RefTo(owner)).OnComplete([waiting] {
        *waiting = false;
    });
}

void Shrink(engine::Component& owner, engine::Node& panel, bool& isWaiting) {
    if (isWaiting) return;
    isWaiting = true;
    bool* waiting = &isWaiting;
    // Held as a NodeRef and looked up again at the end, because the node may be gone by then.
    engine::NodeRef popup = owner.GetNode().Ref();
    engine::Tweens::Scale(panel, {0, 0, 1}, Seconds)
        .SetUpdate(true)
        .SetTarget(RefTo(owner))
        .OnComplete([waiting, popup] {
            *waiting = false;
            if (engine::Node* node = popup.Get()) node->SetActive(false);
        });
}

}  // namespace AlbumPopup
