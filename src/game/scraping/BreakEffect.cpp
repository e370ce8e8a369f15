#include "scraping/BreakEffect.h"

#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"

engine::Node* BreakEffect::Play(const std::string& key, engine::Node& parent, engine::Vec3 at) {
    for (engine::Node* child : parent.Children()) {
        if (child->ActiveSelf() || child->IsDestroyed()) continue;
        auto* burst = child->GetComponent<BreakEffect>();
        if (!burst || !burst->finished || burst->key != key) continue;
        burst->Restart();
        child->SetPosition(at);
        child->SetActive(true);
        return child;
    }
    engine::Node* made = engine::Prefabs::Instantiate(key, &parent);
    if (!made) return nullptr;
    if (auto* burst = made->GetComponent<BreakEffect>()) burst->key = key;
    made->SetPosition(at);
    return made;
}

void BreakEffect::Restart() {
    for (std::size_t i = 0; i < particles.size() && i < rests.size(); ++i) {
        engine::Node& node = particles[i].sprite->GetNode();
        node.SetLocalPosition(rests[i].position);
        node.SetLocalEulerAngles(rests[i].angles);
        particles[i].sprite->SetAlpha(1);
    }
    age = 0;
    finished = false;
}

void BreakEffect::Update() {
    if (rests.empty())
        for (const Particle& p : particles)
            rests.push_back({p.sprite->GetNode().LocalPosition(), p.sprite->GetNode().LocalEulerAngles()});
    const float dt = engine::Time::DeltaTime();
    age += dt;
    if (age >= Lifetime) {
        finished = true;
        GetNode().SetActive(false);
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
