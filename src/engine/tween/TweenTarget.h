#pragma once
// What a tween animates, as far as the tween manager cares: an identity to kill it by, and a
// liveness test. A tween whose target is gone stops quietly and never calls into it again.
#include <functional>
#include <type_traits>

#include "engine/core/NodeRef.h"

namespace engine {

class Node;

class TweenTarget {
public:
    /// No target: always alive, and no Tweens::Kill(target) matches it.
    TweenTarget() = default;
    /// A scene node (implicit, so `Tweens::Kill(node)` reads naturally).
    TweenTarget(const Node& node);  // NOLINT(google-explicit-constructor)
    TweenTarget(NodeRef node);      // NOLINT(google-explicit-constructor)
    /// Any weak handle with Get() (ComponentRef<T>, WeakRef<T>): identity is the object it
    /// points to now, liveness is Get() != nullptr.
    template <typename Ref>
    requires requires(const Ref& r) {
        { r.Get() } -> std::convertible_to<const void*>;
    }
    TweenTarget(const Ref& ref)  // NOLINT(google-explicit-constructor)
        : key(ref.Get()), probe([ref] { return ref.Get() != nullptr; }) {}

    bool IsNone() const { return key == nullptr; }
    bool Alive() const;
    /// True when both name the same live object.
    bool SameAs(const TweenTarget& other) const { return key && key == other.key && Alive(); }

private:
    const void* key = nullptr;
    NodeRef node;                 // the fast path for the common case
    std::function<bool()> probe;  // every other handle
};

}  // namespace engine
