/*
 * Keeps a tree of nodes whose world matrices are worked out lazily: a change of placement marks
 * cached matrices below it dirty, and the next read rebuilds them from the ancestors down. A
 * parent owns its children in one list and mirrors them as plain pointers in another; both must
 * keep the same order, since one index serves both. Activation and destruction also run down the
 * tree, telling the world, the physics shapes and the scene revision on the way.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Invariant.h"
#include "engine/core/SceneRevision.h"
#include "engine/core/World.h"
#include "engine/physics/detail/ShapeWatch.h"

namespace engine {

Node::Node(std::string name_, Scene* scene_)
    : scene(scene_), life(std::make_shared<LifeCell<Node>>()), name(std::move(name_)) {
    life->target = this;
}

Node::~Node() {
    // Cleared before anything is torn down, so a NodeRef read while the children or components are
    // being destroyed already gives nullptr. The cell may outlive the node, as references share
    // it.
    life->target = nullptr;
    if (placedAsWidget) detail::SceneChanged();
    // Children first, then our components, so a child never sees a half-gone parent.
    children.clear();
    childView.clear();
    components.clear();
}

bool Node::IsComponentDestroyed(const Component* c) { return c->IsDestroyed(); }

Node& Node::CreateChild(std::string childName) { return World::Get().CreateNode(std::move(childName), this); }

Node* Node::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? childView[static_cast<std::size_t>(index)] : nullptr;
}

int Node::SiblingIndex() const {
    const auto& list = parent ? parent->childView : std::vector<Node*>{};
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& owned = parent->children;
    auto it = std::find_if(owned.begin(), owned.end(), [this](auto& p) { return p.get() == this; });
    if (!Invariant(it != owned.end(), "a child is missing from its parent's list")) return;
    auto self = std::move(*it);
    owned.erase(it);
    // Clamped after the erase, when the list is one shorter: of 4 children, index 9 becomes 3,
    // which puts the node last.
    index = std::clamp(index, 0, static_cast<int>(owned.size()));
    owned.insert(owned.begin() + index, std::move(self));
    if (placedAsWidget) detail::SceneChanged();
    // Rebuilt whole so that a place in the view is again the same place in the owned list, which
    // TakeFromParent relies on.
    parent->childView.clear();
    for (auto& c : owned) parent->childView.push_back(c.get());
}

// Takes the first live child of that name at each level and does not go back: if two children are
// called "a" and only the second holds "b", "a/b" gives nullptr. An empty path gives this node,
// and one trailing slash is ignored.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto* c : cur->childView)
            if (!c->destroyed && c->name == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(cur);
}

void Node::SetLayer(int value) {
    layer = static_cast<std::uint8_t>(value < 0 ? 0 : (value > 31 ? 31 : value));
    if (shapes) detail::ShapesChanged(shapes);
}

void Node::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    // Shown under a placed widget, it is placed by the next pass; canvases count their own.
    if (placedAsWidget || (parent && parent->placedAsWidget)) detail::SceneChanged();
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

// The children depend on this node only through `now`, so an unchanged result ends the walk:
// switching on a node under a hidden parent stores its own flag and goes no further.
void Node::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf && !destroyed;
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    // The components here get the new flag before the first is activated or deactivated, so none
    // meets a sibling with the old one. The loops below go by index, as a call that adds to a list
    // could reallocate it.
    for (auto& c : components) c->nodeActive = now;
    auto& world = World::Get();
    if (now) {
        for (std::size_t i = 0; i < components.size(); ++i) world.Activate(components[i].get());
    } else {
        for (std::size_t i = 0; i < components.size(); ++i) world.Deactivate(components[i].get());
    }
    for (std::size_t i = 0; i < childView.size(); ++i) childView[i]->RefreshActive(now);
}

std::unique_ptr<Node> Node::TakeFromParent(std::size_t& at) {
    auto& owned = parent ? parent->children : scene->roots;
    // A child's place in its parent's view is its place in the owned list: one search of the
    // plain pointers finds both. It starts where `at` says and wraps round, so siblings leaving
    // in the order they stand are each found a step or so after the one before.
    if (parent) {
        const auto& view = parent->childView;
        // With 5 children, `at` 3 and this node at 1, the search of 3..4 fails and the second,
        // over 0..2, finds it. That second search reports failure as `from`, hence the change to
        // the end.
        const auto from = view.begin() + static_cast<std::ptrdiff_t>(std::min(at, view.size()));
        auto it = std::find(from, view.end(), this);
        if (it == view.end()) {
            it = std::find(view.begin(), from, this);
            if (it == from) it = view.end();
        }
        at = static_cast<std::size_t>(it - view.begin());
    } else {
        at = static_cast<std::size_t>(
            std::find_if(owned.begin(), owned.end(), [this](auto& p) { return p.get() == this; }) - owned.begin());
    }
    if (!Invariant(at < owned.size() && owned[at].get() == this, "a node is missing from its owner's list"))
        return nullptr;
    if (placedAsWidget) detail::SceneChanged();
    return std::move(owned[at]);
}

// Erases the same place from both lists, then clears `parent`. `scene` is left as it was, so
// SetParent can still reach the roots to which it may add the node.
std::unique_ptr<Node> Node::DetachFromParent() {
    std::size_t at = 0;
    std::unique_ptr<Node> self = TakeFromParent(at);
    if (!self) return nullptr;
    auto& owned = parent ? parent->children : scene->roots;
    owned.erase(owned.begin() + static_cast<std::ptrdiff_t>(at));
    if (parent) parent->childView.erase(parent->childView.begin() + static_cast<std::ptrdiff_t>(at));
    parent = nullptr;
    return self;
}

void Node::SetSceneRecursive(Scene* s) {
    scene = s;
    for (auto* c : childView) c->SetSceneRecursive(s);
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    for (Node* p = newParent; p; p = p->parent)
        if (p == this) return;  // would make a cycle
    detail::SceneChanged();
    // Both are read before the detach because they depend on the old parent chain. The read also
    // leaves this node clean, so MarkDirty further down gets past its early return to the shapes
    // and children.
    const Mat34 oldWorld = LocalToWorld();
    const Vec3 oldEuler = EulerAngles();
    auto self = DetachFromParent();
    if (!self) return;
    if (newParent) {
        parent = newParent;
        newParent->childView.push_back(this);
        newParent->children.push_back(std::move(self));
        SetSceneRecursive(newParent->scene);
    } else {
        scene->roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        const Mat34 parentInv = parent ? parent->LocalToWorld().Inverse() : Mat34{};
        localPosition = parentInv.MultiplyPoint(oldWorld.Translation());
        const Vec3 parentEuler = parent ? parent->EulerAngles() : Vec3{};
        localEuler = oldEuler - parentEuler;
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        const Vec3 ws{oldWorld.Column(0).Length(), oldWorld.Column(1).Length(), oldWorld.Column(2).Length()};
        // Column lengths carry no sign, so x and y take theirs from the old local scale. A world
        // length of 3 under a parent scale of 2 gives 1.5; a parent scale of almost 0 leaves the
        // length undivided.
        auto safe = [](float a, float b) { return std::fabs(b) > 1e-6f ? a / b : a; };
        localScale = {safe(ws.x, parentScale.x) * (localScale.x < 0 ? -1.f : 1.f),
                      safe(ws.y, parentScale.y) * (localScale.y < 0 ? -1.f : 1.f), safe(ws.z, parentScale.z)};
    }
    MarkDirty();
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

void Node::MarkDirty() {
    if (worldDirty) return;  // invariant: a dirty node's descendants are dirty too
    worldDirty = true;
    if (shapes) detail::ShapesMoved(shapes);
    for (auto* c : childView) c->MarkDirty();
}

void Node::SetLocalPosition(Vec3 p) {
    if (ShownAsWidget() && p != localPosition) WidgetMoved();
    localPosition = p;
    // Below this point the parent's matrix can be read directly: RebuildWorld cleans the ancestors
    // first and MarkDirty reaches the descendants, so a clean node has no dirty parent.
    if (worldDirty) return;  // rebuilt in full when next read
    // Only the translation column depends on the position; with the parent clean too, it is the
    // very sum the full rebuild would make, so moving a clean node skips the trigonometry.
    const Vec3 t = parent ? parent->world.MultiplyPoint(p) : p;
    world.m[0][3] = t.x;
    world.m[1][3] = t.y;
    world.m[2][3] = t.z;
    inverseDirty = true;
    if (shapes) detail::ShapesMoved(shapes);
    for (auto* c : childView) c->MarkDirty();
}

void Node::WidgetMoved() const {
    if (movesPointerTargets)
        detail::SceneChanged();
    else
        detail::DrawOnlyChanged();
}

void Node::SetLocalEulerAngles(Vec3 e) {
    if (ShownAsWidget() && e != localEuler) WidgetMoved();
    localEuler = e;
    MarkDirty();
}

void Node::SetLocalScale(Vec3 s) {
    if (ShownAsWidget() && s != localScale) WidgetMoved();
    localScale = s;
    MarkDirty();
}

void Node::RebuildWorld() const {
    const Mat34 local = Mat34::TRS(localPosition, localEuler, localScale);
    world = parent ? parent->LocalToWorld() * local : local;
    worldDirty = false;
    inverseDirty = true;
}

const Mat34& Node::WorldToLocal() const {
    // Must come before the test: a rebuild in here sets `inverseDirty`, and checking the flag
    // earlier could return the inverse of the old matrix.
    const Mat34& w = LocalToWorld();
    if (inverseDirty) {
        worldInverse = w.Inverse();
        inverseDirty = false;
    }
    return worldInverse;
}

void Node::SetPosition(Vec3 p) { SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p); }

Vec3 Node::EulerAngles() const {
    // A node at 30 degrees under a parent at 45 reads 75. The sum is not wrapped: 350 and 20 give
    // 370.
    Vec3 sum = localEuler;
    for (const Node* p = parent; p; p = p->parent) sum += p->localEuler;
    return sum;
}

void Node::SetEulerAngles(Vec3 e) { SetLocalEulerAngles(parent ? e - parent->EulerAngles() : e); }

Vec3 Node::LossyScale() const {
    Vec3 s = localScale;
    for (const Node* p = parent; p; p = p->parent)
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

void Node::Attach(std::unique_ptr<Component> component, const detail::ComponentClass& cls, bool updates,
                  bool lateUpdates) {
    Component* c = component.get();
    c->node = this;
    c->cls = &cls;
    c->nodeActive = activeInHierarchy;
    if (placedAsWidget) detail::SceneChanged();
    c->updates = updates;
    c->lateUpdates = lateUpdates;
    if (destroyed) {  // goes with its node at the end of the frame, never wakes
        c->destroyed = true;
        c->life->target = nullptr;
    }
    // Room for two at once: most nodes carry one or two, and a piece is built with two.
    if (components.empty()) components.reserve(2);
    components.push_back(std::move(component));
    World::Get().Register(c);
}

// Frees nothing and takes nothing off a list, so pointers into the tree stay valid for now. Find
// and GetComponent skip what is marked, and references to the node and its components read as
// gone. A second call does nothing.
void Node::MarkDestroyed() {
    if (destroyed) return;
    destroyed = true;
    life->target = nullptr;
    if (placedAsWidget) detail::SceneChanged();
    if (shapes) detail::ShapesChanged(shapes);  // they stop taking part at once
    for (auto& c : components) {
        c->destroyed = true;
        c->life->target = nullptr;
    }
    for (auto* c : childView) c->MarkDestroyed();
}

}  // namespace engine
