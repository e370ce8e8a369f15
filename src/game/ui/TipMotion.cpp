/*
 * Replays a toast's pop, rise and fade each time its node is enabled.
 */
#include "ui/TipMotion.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

void TipMotion::OnEnable() {
    engine::Node& node = GetNode();
    // Tweens left from an earlier showing would fight the new ones.
    engine::Tweens::Kill(node);
    node.SetLocalScale({0.6f, 0.6f, 1});
    engine::Tweens::Scale(node, {1, 1, 1}, 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    engine::Tweens::MoveY(node, node.LocalPosition().y + rise, life, engine::Space::Local)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
    if (auto* group = node.GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(1);
        // Delayed by life minus fade, so it ends with the rise.
        engine::UiTweens::Fade(*group, 0, fade).SetDelay(life - fade).SetEase(engine::Ease::Linear).SetUpdate(true);
    }
}
