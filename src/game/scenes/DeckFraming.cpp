#include "scenes/DeckFraming.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "scenes/SceneryLayout.h"

float DeckFraming::Rise(float halfHeight) {
    // A narrow screen's taller view already keeps the deck's labels under the top row.
    if (halfHeight > SceneryLayout::WideHalfHeight) return 0;
    // The row's share of the screen grows with the scale; only the growth is made up for.
    const float share = TopRow / engine::Canvas::Size().y - TopRow / engine::Canvas::ReferenceHeight;
    return share > 0 ? share * 2 * halfHeight : 0;
}

void DeckFraming::Start() { Frame(true); }

void DeckFraming::LateUpdate() {
    if (engine::Canvas::Size().y != framedFor) Frame(false);
}

void DeckFraming::Frame(bool snapRig) {
    framedFor = engine::Canvas::Size().y;
    engine::Node* rig = cameraRig.Get();
    const engine::Camera* camera = rig ? rig->GetComponentInChildren<engine::Camera>() : nullptr;
    if (!camera) return;
    engine::Vec3 at = GetNode().LocalPosition();
    at.y = homeY + Rise(camera->OrthographicSize());
    GetNode().SetLocalPosition(at);
    // The rig eases after the point it follows; at start it is put there, not panned.
    if (snapRig) {
        engine::Vec3 eye = rig->Position();
        rig->SetPosition({eye.x, GetNode().Position().y, eye.z});
    }
}
