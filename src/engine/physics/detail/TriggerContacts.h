#pragma once
// The trigger contacts between shapes, step by step: which pairs touch, and the enter, stay and
// exit calls that follow. Within a step, exits are delivered first, then enters, then stays,
// each in a fixed order (by the pair's shapes, oldest first). Engine internal.
#include <cstdint>
#include <vector>

#include "engine/physics/detail/ColliderEntry.h"

namespace engine {
class Component;
}

namespace engine::detail {

class TriggerContacts {
public:
    static uint64_t Key(const ColliderEntry& a, const ColliderEntry& b);

    /// Starts a step: contacts of shapes that stopped taking part (or were switched off and on)
    /// since the last step end here.
    void BeginStep();
    /// `a` and `b` touch in this step; called at most once per pair and step. `sweptOnly`: they
    /// met on the way but are apart now, so the contact ends at the next step unless met again.
    void Touch(ColliderEntry& a, ColliderEntry& b, bool sweptOnly);
    /// Contacts not touched in `step` end if either shape moved in it or they only met on
    /// the way; the others stay.
    void EndStep(uint64_t step);
    /// Delivers the step's calls to every active component on both nodes. Callbacks may
    /// destroy, deactivate or create nodes and shapes; a pair whose shape stopped taking part
    /// before its call is skipped (a skipped enter leaves no contact behind).
    void Dispatch();
    /// Drops every contact of `e` without calls: its collider is being freed.
    void Forget(const ColliderEntry& e);
    std::size_t Count() const { return live.size(); }

private:
    enum class Call { Enter, Stay, Exit };
    struct Contact {
        ColliderEntry* a = nullptr;  // the older shape
        ColliderEntry* b = nullptr;
        uint32_t generationA = 0, generationB = 0;
        bool touched = false;
        bool sweptOnly = false;
    };
    struct Event {
        Call call;
        uint64_t key;
        Collider2D* a;
        Collider2D* b;
    };

    using Keyed = std::pair<uint64_t, Contact>;

    void CollectEnded();
    void Deliver(Collider2D& receiver, Collider2D& other, Call call);
    std::vector<Keyed>::iterator Find(uint64_t key);
    /// Drops the contacts `ends` says end, asking about each once, in key order.
    template <typename Ends>
    void Sift(Ends ends);

    std::vector<Keyed> live;  // by key: walked in order every step without a tree to chase
    std::vector<Keyed> entering;
    std::vector<Keyed> merged;  // scratch for the merge of `entering` into `live`
    std::vector<Event> exits, enters, stays;
    std::vector<Component*> targets;
};

}  // namespace engine::detail
