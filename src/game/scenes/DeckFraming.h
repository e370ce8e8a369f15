#pragma once
// Keeps the deck under the heads-up display's top row. The row is a fixed number of canvas
// units tall, so a larger interface size makes it take more of the screen; the deck's view point
// rises by the same share of the view, and the customer's name, the feeding bubble and the
// guide's hint stay below the counters and the corner buttons. At the reference size the view
// point is where the scene put it.
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

class DeckFraming : public engine::Component {
public:
    /// Canvas units from the screen's top that the HUD's top row keeps at every size.
    static constexpr float TopRow = 250;

    /// The camera rig: moved with the view point at start, so the first frame is framed.
    engine::NodeRef cameraRig;
    /// The view point's height at the reference size, world units.
    float homeY = 0;

    /// World units the view point rises for a view `halfHeight` tall on the current canvas.
    static float Rise(float halfHeight);

    void Start() override;
    void LateUpdate() override;

private:
    void Frame(bool snapRig);

    float framedFor = 0;
};
