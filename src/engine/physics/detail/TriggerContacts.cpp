#include "engine/physics/detail/TriggerContacts.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail {

uint64_t TriggerContacts::Key(const ColliderEntry& a, const ColliderEntry& b) {
    const uint64_t lo = std::min(a.serial, b.serial), hi = std::max(a.serial, b.serial);
    return (lo << 32) | hi;
}

std::vector<TriggerContacts::Keyed>::iterator TriggerContacts::Find(uint64_t key) {
    const auto it =
        std::lower_bound(live.begin(), live.end(), key, [](const Keyed& k, uint64_t v) { return k.first < v; });
    return it != live.end() && it->first == key ? it : live.end();
}

template <typename Ends>
void TriggerContacts::Sift(Ends ends) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (ends(live[i])) continue;
        if (kept != i) live[kept] = live[i];
        ++kept;
    }
    live.resize(kept);
}

void TriggerContacts::BeginStep() {
    exits.clear();
    enters.clear();
    stays.clear();
    entering.clear();
    for (auto& kv : live) kv.second.touched = false;
    CollectEnded();
}

void TriggerContacts::CollectEnded() {
    Sift([this](const Keyed& kv) {
        const Contact& c = kv.second;
        const bool ended = !PhysicsWorld::Participating(*c.a) || !PhysicsWorld::Participating(*c.b) ||
                           c.a->generation != c.generationA || c.b->generation != c.generationB;
        if (ended) exits.push_back({Call::Exit, kv.first, c.a->collider, c.b->collider});
        return ended;
    });
}

void TriggerContacts::Touch(ColliderEntry& a, ColliderEntry& b, bool sweptOnly) {
    const uint64_t key = Key(a, b);
    if (auto it = Find(key); it != live.end()) {
        it->second.touched = true;
        it->second.sweptOnly = sweptOnly;
        return;
    }
    ColliderEntry* older = a.serial < b.serial ? &a : &b;
    ColliderEntry* newer = older == &a ? &b : &a;
    entering.push_back({key, Contact{older, newer, older->generation, newer->generation, true, sweptOnly}});
}

void TriggerContacts::EndStep(uint64_t step) {
    Sift([this, step](const Keyed& kv) {
        const Contact& c = kv.second;
        if (!c.touched && (c.a->movedStep == step || c.b->movedStep == step || c.sweptOnly)) {
            exits.push_back({Call::Exit, kv.first, c.a->collider, c.b->collider});
            return true;
        }
        stays.push_back({Call::Stay, kv.first, c.a->collider, c.b->collider});
        return false;
    });
    if (entering.empty()) return;
    auto byKey = [](const Keyed& x, const Keyed& y) { return x.first < y.first; };
    std::sort(entering.begin(), entering.end(), byKey);
    for (const auto& [key, contact] : entering)
        enters.push_back({Call::Enter, key, contact.a->collider, contact.b->collider});
    // Merged into a kept second list and swapped in: no buffer is asked for each step.
    merged.clear();
    std::merge(live.begin(), live.end(), entering.begin(), entering.end(), std::back_inserter(merged), byKey);
    live.swap(merged);
    entering.clear();
}

void TriggerContacts::Dispatch() {
    // Nothing is freed during the physics stage (destroys are deferred to the end of the
    // frame), so the colliders in the lists stay valid while callbacks run.
    auto run = [this](std::vector<Event>& list) {
        for (const Event& e : list) {
            if (e.call != Call::Exit && (!e.a->IsActiveAndEnabled() || !e.b->IsActiveAndEnabled())) {
                if (e.call == Call::Enter)
                    if (auto it = Find(e.key); it != live.end()) live.erase(it);
                continue;
            }
            Deliver(*e.a, *e.b, e.call);
            Deliver(*e.b, *e.a, e.call);
        }
        list.clear();
    };
    run(exits);
    run(enters);
    run(stays);
    // Shapes destroyed or switched off by these callbacks end their contacts now, while the
    // other shape can still be named; their exits may end more.
    for (int round = 0; round < 8 && !live.empty(); ++round) {
        CollectEnded();
        if (exits.empty()) break;
        run(exits);
    }
}

void TriggerContacts::Deliver(Collider2D& receiver, Collider2D& other, Call call) {
    Node& node = receiver.GetNode();
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
    // Nothing here would hear it (a knife's or a wall's node): its components are not walked.
    if (call == Call::Stay ? !node.HearsTriggerStays() : !node.HearsTriggerEnters()) return;
    // Components added by a callback wait for the next call; removed ones are skipped. Calls
    // never nest (callbacks cannot run a physics step), so one buffer serves them all.
    targets.clear();
    for (auto& c : node.Components()) targets.push_back(c.get());
    for (Component* c : targets) {
        if (!c->IsActiveAndEnabled()) continue;
        switch (call) {
            case Call::Enter: c->OnTriggerEnter2D(other); break;
            case Call::Stay: c->OnTriggerStay2D(other); break;
            case Call::Exit: c->OnTriggerExit2D(other); break;
        }
    }
}

void TriggerContacts::Forget(const ColliderEntry& e) {
    std::erase_if(live, [&e](auto& kv) { return kv.second.a == &e || kv.second.b == &e; });
    std::erase_if(entering, [&e](auto& kv) { return kv.second.a == &e || kv.second.b == &e; });
}

}  // namespace engine::detail
