#pragma once
// Scene-graph node: name, tag, layer, activation, transform, children and components.
// Nodes are created through World (roots) or CreateChild, and owned by their parent or scene.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"

namespace engine {

class Scene;
namespace detail {
class PhysicsWorld;
struct ColliderEntry;
}  // namespace detail

class alignas(64) Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    /// Creates a child (active, identity transform) at the end of the child list.
    Node& CreateChild(std::string name);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view t) const { return tag == t; }
    /// Physics/render layer 0..31.
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsDestroyed() const { return destroyed; }
    NodeRef Ref() const { return NodeRef(life); }

    Node* Parent() const { return parent; }
    /// Moves this node under `newParent` (nullptr: a root of its scene). With
    /// `worldPositionStays` the world placement is kept, otherwise the local one.
    void SetParent(Node* newParent, bool worldPositionStays = false);
    const std::vector<Node*>& Children() const { return childView; }
    int ChildCount() const { return static_cast<int>(childView.size()); }
    Node* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Child by "/"-separated name path relative to this node ("a/b/c"), or nullptr.
    Node* Find(std::string_view path) const;
    Scene* GetScene() const { return scene; }
    /// Called by the widget pass on each node it places. Only such a node's changes (and new or
    /// shown children) count as scene changes: no other node shows in the pass until one does.
    /// `pointerBelow`: what takes the pointer may move with this node (something under it does,
    /// or a layout places it beside others); else its moves change what is drawn only.
    bool PlacedAsWidget() const { return placedAsWidget; }
    /// Whether its moves, as a placed widget, count as changes to what takes the pointer.
    bool MovesPointerTargets() const { return movesPointerTargets; }
    void MarkPlacedAsWidget(bool pointerBelow) {
        placedAsWidget = true;
        movesPointerTargets = pointerBelow;
    }

    // Transform. Positions in world units; angles in degrees; y grows upward.
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalEulerAngles() const { return localEuler; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s);
    Vec3 Position() const { return LocalToWorld().Translation(); }
    void SetPosition(Vec3 world);
    /// World Euler angles: the sum along the parent chain (exact for rotations about Z).
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 world);
    Vec3 LossyScale() const;
    const Mat34& LocalToWorld() const {
        if (worldDirty) RebuildWorld();  // out of line: the clean read is the common one
        return world;
    }
    const Mat34& WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }
    Vec3 TransformDirection(Vec3 local) const { return LocalToWorld().MultiplyVector(local).Normalized(); }
    /// Unit axes of this node in world space.
    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }
    Vec3 Down() const { return -Up(); }
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }

    /// Adds a component; Awake/OnEnable follow the lifecycle rules in Component.h.
    template <typename T, typename... A>
    T& AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        if constexpr (HasOwnTriggerStay<T>) hearsTriggerStays = true;
        if constexpr (HasOwnTriggerEnterOrExit<T>) hearsTriggerEnters = true;
        Attach(std::move(owned), detail::ClassOf<T>(), HasOwnUpdate<T>, HasOwnLateUpdate<T>);
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = As<T>(*c); t && !IsComponentDestroyed(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    /// GetComponents without the list: `call` for each, and it must not add components here.
    template <typename T, typename F>
    void ForEachComponent(F&& call) const {
        for (auto& c : components)
            if (auto* t = As<T>(*c); t && !IsComponentDestroyed(c.get())) call(*t);
    }
    /// `c` as a T, or nullptr; the same answer as dynamic_cast, found from a table.
    template <typename T>
    static T* As(Component& c) {
        return detail::CastComponent<T>(*c.cls, &c);
    }
    /// Depth-first, this node first; inactive nodes only with `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* c : childView)
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Whether a component that hears OnTriggerStay2D was ever added here: a touch that lasts
    /// calls nothing on a node without one, and is not walked through its components.
    bool HearsTriggerStays() const { return hearsTriggerStays; }
    /// The same for OnTriggerEnter2D and OnTriggerExit2D.
    bool HearsTriggerEnters() const { return hearsTriggerEnters; }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    friend class detail::PhysicsWorld;
    explicit Node(std::string name, Scene* scene);

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        AppendComponents(out);
        for (auto* c : childView) c->CollectInChildren(out, includeInactive);
    }
    template <typename T>
    void AppendComponents(std::vector<T*>& out) const {
        ForEachComponent<T>([&out](T& t) { out.push_back(&t); });
    }
    static bool IsComponentDestroyed(const Component* c);
    void Attach(std::unique_ptr<Component> component, const detail::ComponentClass& cls, bool updates,
                bool lateUpdates);
    void MarkDirty();
    void RefreshActive(bool parentActive);
    void MarkDestroyed();
    void SetSceneRecursive(Scene* s);
    /// The owner of this node, taken from its parent or scene; nullptr if neither holds it (a bug).
    std::unique_ptr<Node> DetachFromParent();
    /// The same, leaving an empty slot at `at` in the parent's (or scene's) owned list, where a
    /// parent's child view still holds this node: the caller closes up both lists.
    std::unique_ptr<Node> TakeFromParent(std::size_t& at);
    /// Placed by a widget pass and on screen now: a hidden widget's moves change no pass, and
    /// showing it again counts as a change of its own.
    bool ShownAsWidget() const { return placedAsWidget && activeInHierarchy; }
    void WidgetMoved() const;

    void RebuildWorld() const;

    // What a moving node reads and writes each frame comes first, in two cache lines (the line
    // size being 64 bytes): parent, shapes, children, flags and the placement, then the matrix
    // with its dirty flag and the layer, so reading a clean node's world position (or its
    // shapes' sync) touches the second line only. A crowd of swimmers misses the cache on every line it touches.
    Node* parent = nullptr;
    // The physics world's records of this node's shapes, told when it moves; while it has
    // shapes, a clean world matrix means they are up to date.
    detail::ColliderEntry* shapes = nullptr;
    std::vector<Node*> childView;
    Vec3 localPosition{};
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
    bool placedAsWidget = false;
    bool movesPointerTargets = true;
    mutable bool inverseDirty = true;
    bool hearsTriggerStays = false;
    bool hearsTriggerEnters = false;
    alignas(64) mutable Mat34 world;  // starts the second line, whatever the first holds
    mutable bool worldDirty = true;
    std::uint8_t layer = 0;  // 0..31; beside the matrix, as the physics sync reads them together
    Vec3 localEuler{};
    Vec3 localScale{1, 1, 1};
    // Kept with the world matrix: children placed by world position invert it once per move of
    // this node, not once per call.
    mutable Mat34 worldInverse;

    Scene* scene = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<LifeCell<Node>> life;
    std::string name;
    std::string tag = "Untagged";
};

template <typename T>
T* Component::GetComponent() const {
    return node->GetComponent<T>();
}

}  // namespace engine
