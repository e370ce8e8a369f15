#include "scraping/BreakEffect.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void BreakEffect::Update() {
    const float dt = engine::Time::DeltaTime();
    age += dt;
    if (age >= Lifetime) {
        engine::World::Get().Destroy(GetNode());
        return;
    }
    const float t = age / Lifetime;
    // Out fast, then drift: speed falls off as the burst ages.
    const float drag = (1 - t) * (1 - t);
    for (Particle& p : particles) {
        engine::Node& node = p.sprite->GetNode();
        const engine::Vec3 at = node.LocalPosition();
        node.SetLocalPosition({at.x + p.velocity.x * drag * dt, at.y + p.velocity.y * drag * dt, at.z});
        if (p.spin != 0) {
            const engine::Vec3 e = node.LocalEulerAngles();
            node.SetLocalEulerAngles({e.x, e.y, e.z + p.spin * dt});
        }
        p.sprite->SetAlpha(1 - t);
    }
}
