/*
 * Plays short particle bursts and reuses them once they have faded. Play looks on the world's
 * shelf for the given parent and template, restarts an idle burst found there or instantiates a
 * new one. Update moves and fades the pieces, and at the end of the lifetime hides the node and
 * puts the burst back on its shelf, which closes the circle; Draw only reads the state that Update
 * left.
 */
#include "scraping/BreakEffect.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The hidden bursts of one template under one parent, the earliest made on top: the one that
// plays again is the first of them among the parent's children, as it always was.
struct Shelf {
    engine::NodeRef parent;
    std::string key;
    // The number the next new burst gets; it orders the heap below.
    std::uint64_t made = 0;
    std::vector<std::pair<std::uint64_t, engine::ComponentRef<BreakEffect>>> idle;  // a heap
};

struct Shelves {
    std::vector<Shelf> all;
};

// The standard heap functions keep the greatest element in front, so comparing the other way round
// brings the lowest number there. Pushing and popping must both use this same comparison.
bool Later(const std::pair<std::uint64_t, engine::ComponentRef<BreakEffect>>& a,
           const std::pair<std::uint64_t, engine::ComponentRef<BreakEffect>>& b) {
    return a.first > b.first;
}

Shelf& ShelfOf(engine::Node& parent, const std::string& key) {
    auto& all = engine::World::Get().Local<Shelves>().all;
    for (Shelf& s : all)
        if (s.parent.Get() == &parent && s.key == key) return s;
    // A gone parent's shelf never matches again: cleared out only when a shelf is added.
    std::erase_if(all, [](const Shelf& s) { return !s.parent; });
    // The reference points into the vector: adding another shelf can move it, so callers must not
    // keep it.
    return all.emplace_back(Shelf{parent.Ref(), key, 0, {}});
}

}  // namespace

engine::Node* BreakEffect::Play(const std::string& key, engine::Node& parent, engine::Vec3 at) {
    Shelf& shelf = ShelfOf(parent, key);
    while (!shelf.idle.empty()) {
        std::pop_heap(shelf.idle.begin(), shelf.idle.end(), Later);
        BreakEffect* burst = shelf.idle.back().second.Get();
        shelf.idle.pop_back();
        // A shelf entry is only a reference, and its burst may have been destroyed or started
        // again since. Entries that fail this check or the next are dropped for good, and the
        // search goes on.
        if (!burst || !burst->finished) continue;
        engine::Node& node = burst->GetNode();
        if (node.ActiveSelf() || node.IsDestroyed() || node.Parent() != &parent) continue;
        // Reset while still hidden, so the node does not reappear with its old, faded state.
        burst->Restart();
        node.SetPosition(at);
        node.SetActive(true);
        return &node;
    }
    engine::Node* made = engine::Prefabs::Instantiate(key, &parent);
    if (!made) return nullptr;
    // A template without this component on its root node is still placed and returned, but it
    // never reaches a shelf.
    if (auto* burst = made->GetComponent<BreakEffect>()) {
        burst->key = key;
        burst->made = shelf.made++;
    }
    made->SetPosition(at);
    return made;
}

void BreakEffect::Restart() {
    for (Particle& p : particles) {
        p.position = p.start;
        p.angle = 0;
    }
    alpha = 1;
    age = 0;
    finished = false;
}

void BreakEffect::Update() {
    const float dt = engine::Time::DeltaTime();
    age += dt;
    if (age >= Lifetime) {
        finished = true;
        GetNode().SetActive(false);
        // A burst that Play did not make has no key and just stays hidden.
        if (engine::Node* parent = GetNode().Parent(); parent && !key.empty()) {
            Shelf& shelf = ShelfOf(*parent, key);
            shelf.idle.emplace_back(made, engine::RefTo(*this));
            std::push_heap(shelf.idle.begin(), shelf.idle.end(), Later);
        }
        return;
    }
    const float t = age / Lifetime;
    // Out fast, then drift: speed falls off as the burst ages.
    const float drag = (1 - t) * (1 - t);
    for (Particle& p : particles) {
        const engine::Vec3 at = p.position;
        p.position = {at.x + p.velocity.x * drag * dt, at.y + p.velocity.y * drag * dt, at.z};
        if (p.spin != 0) p.angle = p.angle + p.spin * dt;
    }
    alpha = 1 - t;
}

void BreakEffect::Draw(SDL_Renderer* sdl, const engine::CameraView& view) {
    if (alpha <= 0) return;
    const engine::Color tint{1, 1, 1, alpha};
    const engine::Mat34& at = GetNode().LocalToWorld();
    for (const Particle& p : particles)
        if (p.sprite && p.sprite->texture)
            engine::DrawSprite(sdl, view, *p.sprite, at * engine::Mat34::TRS(p.position, {0, 0, p.angle}, {1, 1, 1}),
                               p.size, false, false, tint, nullptr);
}
