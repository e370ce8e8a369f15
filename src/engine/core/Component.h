#pragma once
// Behaviour attached to a node. Lifecycle, as the game expects it:
//   Awake     once, when the component exists on an active node (deferred while a scene or a
//             template is being built, so builders can set fields first);
//   OnEnable  each time it becomes active and enabled;
//   Start     once, before its first Update;
//   Update / LateUpdate every frame while active and enabled;
//   OnDisable when it stops being active and enabled; OnDestroy once, at the end of the frame in
//   which it (or its node) was destroyed.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/NodeRef.h"
#include "engine/core/Routine.h"

namespace engine {

class Node;
class Collider2D;
namespace detail {
struct ComponentClass;
}

class Component {
public:
    Component() { life->target = this; }
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node& GetNode() const { return *node; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a node active in the hierarchy, and not destroyed. Inline and from the
    /// component's own flags: contacts and passes ask it of every component they meet.
    bool IsActiveAndEnabled() const { return enabled && !destroyed && node && nodeActive; }
    bool IsDestroyed() const { return destroyed; }

    /// Defined in Node.h: include it to call this.
    template <typename T>
    T* GetComponent() const;

    template <typename Self>
    ComponentRef<Self> RefAs(Self* self) const {
        return ComponentRef<Self>(life, self);
    }

    /// Runs `routine` at once up to its first wait; it then resumes in the routine phase of
    /// later frames. It ends when it returns, when stopped, or when this component is destroyed
    /// or its node deactivated.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Contacts between trigger shapes, delivered after the frame's Update.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    /// Pointer on a world object that has a contact shape (and no widget above it).
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseDrag() {}

private:
    friend class Node;
    friend class World;

    Node* node = nullptr;
    const detail::ComponentClass* cls = nullptr;  // its complete class, for lookups by base
    std::shared_ptr<LifeCell<Component>> life = std::make_shared<LifeCell<Component>>();
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyed = false;
    bool nodeActive = true;  // its node's ActiveInHierarchy, kept beside the flags the frame loops read
    // The world walks only the components that have a frame hook of their own: a crowd of
    // shapes and pictures costs nothing in the Update and LateUpdate passes.
    bool registered = false;  // counted by the world until freed
    bool updates = true;      // has an Update of its own
    bool lateUpdates = true;  // has a LateUpdate of its own
    int updateSlot = -1;      // place in the world's Start/Update list, or -1
    int lateSlot = -1;        // place in the world's LateUpdate list, or -1
};

/// Whether T, or a class between it and Component, has an Update / LateUpdate of its own.
template <typename T>
inline constexpr bool HasOwnUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <typename T>
inline constexpr bool HasOwnLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
/// Whether T, or a class between it and Component, hears OnTriggerStay2D.
template <typename T>
inline constexpr bool HasOwnTriggerStay =
    !std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)>;
/// Whether T, or a class between it and Component, hears OnTriggerEnter2D or OnTriggerExit2D.
template <typename T>
inline constexpr bool HasOwnTriggerEnterOrExit =
    !std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D&)> ||
    !std::is_same_v<decltype(&T::OnTriggerExit2D), void (Component::*)(Collider2D&)>;

}  // namespace engine
