#include "scenes/DepthLabels.h"

#include "engine/core/Node.h"

void DepthLabels::LateUpdate() {
    const engine::Node* rig = cameraRig.Get();
    if (!rig) return;
    const float x = rig->Position().x + OffsetX;
    if (placed == labels.size() && x == placedX) return;
    placedX = x;
    placed = labels.size();
    for (const engine::NodeRef& ref : labels) {
        engine::Node* label = ref.Get();
        if (!label) continue;
        engine::Vec3 p = label->Position();
        p.x = x;
        label->SetPosition(p);
    }
}
