/*
 * Counts frame time down and shifts the live items each time the count runs out.
 */
#include "fishing/WaveAnim.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

void WaveAnim::LateUpdate() {
    if (speed == 0) return;
    _speed -= engine::Time::DeltaTime();
    if (_speed > 0) return;
    // Overshoot is dropped, so a long frame still gives one step.
    _speed = speed;
    for (const engine::NodeRef& ref : items)
        if (engine::Node* item = ref.Get()) {
            engine::Vec3 p = item->LocalPosition();
            p.x += speed;
            item->SetLocalPosition(p);
        }
}
