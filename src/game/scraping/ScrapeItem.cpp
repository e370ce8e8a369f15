/*
 * Slides a model into the scene and out again with tweens on the node in `trans`, or on its own
 * node when that is unset. The exit ends by destroying the component's own node, whichever node
 * was moved.
 */
#include "scraping/ScrapeItem.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "scraping/FishScalesTilemap.h"

namespace {

engine::Node& Model(const ScrapeItem& item) {
    engine::Node* n = item.trans.Get();
    return n ? *n : item.GetNode();
}

}  // namespace

void ScrapeItem::MoveIn() {
    engine::Node& model = Model(*this);
    model.SetLocalPosition({0, -20, 0});
    engine::Tweens::MoveY(model, 0, MoveSeconds, engine::Space::Local)
        .SetDelay(MoveInDelay)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
}

void ScrapeItem::MoveOut(bool scaled) {
    if (FishScalesTilemap* map = fishScalesTilemap.Get()) map->RemoveChild();
    engine::Node& model = Model(*this);
    // An exit can begin while the entry is still running; its tween would otherwise go on pulling
    // y to 0.
    engine::Tweens::Kill(model);
    // Held as a reference and looked up at the end, since the node may be gone by then.
    engine::NodeRef self = GetNode().Ref();
    auto destroy = [self] {
        if (engine::Node* n = self.Get()) engine::World::Get().Destroy(*n);
    };
    if (scaled) {
        auto sequence = engine::Tweens::Sequence(model);
        sequence.Append(
            engine::Tweens::Move(model, {-10, 5, 0}, MoveSeconds, engine::Space::Local).SetEase(engine::Ease::Linear));
        // Joined, so it shrinks during the move; the destroy callback follows both.
        sequence.Join(engine::Tweens::Scale(model, 0.1f, MoveSeconds).SetEase(engine::Ease::Linear));
        sequence.AppendCallback(destroy);
        sequence.SetUpdate(true);
        return;
    }
    engine::Tweens::Move(model, {40, 0, 0}, MoveSeconds, engine::Space::Local)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete(destroy);
}
