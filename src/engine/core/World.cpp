#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/PathPattern.h"
#include "engine/core/SceneRevision.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/ShapeWatch.h"
#include "engine/tween/detail/TweenManager.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

World::World() {
    assert(!current && "only one World at a time");
    current = this;
    Time::Reset();
    persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    physics = std::make_unique<detail::PhysicsWorld>();
    tweens = std::make_unique<detail::TweenManager>();
}

World::~World() {
    // Tear down without callbacks into a half-destroyed world.
    active.reset();
    persistent.reset();
    current = nullptr;
}

World& World::Get() {
    assert(current && "no World exists");
    return *current;
}

bool World::Exists() { return current != nullptr; }

namespace detail {

std::uint64_t SceneRevision() { return current ? current->SceneRevision() : 0; }

void SceneChanged() {
    if (!current) return;
    ++current->sceneRevision;
    ++current->hitRevision;
}

std::uint64_t HitRevision() { return current ? current->HitRevision() : 0; }

void DrawOnlyChanged() {
    if (current) ++current->sceneRevision;
}

}  // namespace detail

void World::RegisterScene(std::string name, SceneBuilder builder) {
    registry.push_back({std::move(name), std::move(builder)});
}

int World::SceneIndex(const std::string& name) const {
    auto it = std::find_if(registry.begin(), registry.end(), [&](auto& r) { return r.name == name; });
    return it == registry.end() ? -1 : static_cast<int>(it - registry.begin());
}

bool World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCountInBuild()) {
        Log::Error("scene build index {} is not registered", buildIndex);
        return false;
    }
    // Inside a frame or a build, the current nodes are still in use: switch at the frame's end.
    if (inFrame || Deferring() || flushingAwake)
        pendingSwitch = buildIndex;
    else
        SwitchTo(buildIndex);
    return true;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    auto it = std::find_if(registry.begin(), registry.end(), [&](auto& r) { return r.name == name; });
    if (it == registry.end()) {
        Log::Error("scene {} is not registered", name);
        load->isDone = true;
        return load;
    }
    load->progress = 0.5f;
    pendingAsync = load;
    return load;
}

void World::DontDestroyOnLoad(Node& node) {
    Node* root = &node;
    while (root->Parent()) root = root->Parent();
    if (root->GetScene() == persistent.get()) return;
    auto self = root->DetachFromParent();
    if (!self) return;
    root->SetSceneRecursive(persistent.get());
    persistent->roots.push_back(std::move(self));
}

Node& World::CreateNode(std::string name, Node* parent) {
    if (parent) {
        auto child = std::unique_ptr<Node>(new Node(std::move(name), parent->scene));
        Node& ref = *child;
        child->parent = parent;
        parent->childView.push_back(child.get());
        parent->children.push_back(std::move(child));
        ref.activeInHierarchy = parent->activeInHierarchy;
        if (parent->placedAsWidget) detail::SceneChanged();  // the next widget pass places it
        if (parent->destroyed) ref.MarkDestroyed();
        return ref;
    }
    Scene* scene = active ? active.get() : persistent.get();
    return scene->CreateRoot(std::move(name));
}

void World::Destroy(Node& node) {
    if (node.destroyed) return;
    // OnDisable/OnDestroy run at removal; from now on nothing of it updates.
    node.MarkDestroyed();
    destroyNodes.push_back(&node);
}

void World::Destroy(Component& component) {
    if (component.destroyed) return;
    component.destroyed = true;
    component.life->target = nullptr;
    if (component.node && component.node->placedAsWidget) detail::SceneChanged();
    if (component.node && component.node->shapes) detail::ShapesChanged(component.node->shapes);
    destroyComponents.push_back(&component);
}

Node* World::FindPath(const std::string& path) const {
    const PathPattern pattern(path);
    if (pattern.Empty()) return nullptr;
    // Depth first, parents before children, with an explicit stack: a deep tree costs no stack.
    struct Visit {
        Node* node;
        PathPattern::State state;  // after the names above this node
    };
    // Kept from search to search (nothing a search calls searches again), so the driver's clicks
    // and waits allocate no list; emptied at the end, so no long pattern's states stay behind.
    static thread_local std::vector<Visit> stack;
    stack.clear();
    const PathPattern::State start = pattern.Start();
    // The roots as AllRoots lists them, the loaded scene's before the surviving ones: the last
    // pushed is searched first.
    auto push = [&](const Scene& scene) {
        for (auto it = scene.roots.rbegin(); it != scene.roots.rend(); ++it)
            if (!(*it)->IsDestroyed()) stack.push_back({it->get(), start});
    };
    push(*persistent);
    if (active) push(*active);
    Node* found = nullptr;
    while (!stack.empty()) {
        Visit visit = std::move(stack.back());
        stack.pop_back();
        if (visit.node->IsDestroyed()) continue;
        PathPattern::State state = pattern.Step(visit.state, visit.node->Name());
        if (pattern.Matched(state)) {
            found = visit.node;
            break;
        }
        if (PathPattern::Dead(state)) continue;
        const auto& children = visit.node->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, state});
    }
    stack.clear();
    return found;
}

std::vector<Node*> World::AllRoots() const {
    std::vector<Node*> out;
    if (active) out = active->Roots();
    for (Node* r : persistent->Roots()) out.push_back(r);
    return out;
}

int World::AddHook(FrameStage stage, std::function<void()> hook) {
    auto& list = hooks[static_cast<int>(stage)];
    auto changed = list ? std::make_shared<std::vector<Hook>>(*list) : std::make_shared<std::vector<Hook>>();
    changed->push_back({nextHookId, std::move(hook)});
    list = std::move(changed);
    return nextHookId++;
}

void World::RemoveHook(int id) {
    for (auto& list : hooks) {
        if (!list || std::none_of(list->begin(), list->end(), [id](const Hook& h) { return h.id == id; })) continue;
        auto changed = std::make_shared<std::vector<Hook>>(*list);
        std::erase_if(*changed, [id](const Hook& h) { return h.id == id; });
        list = std::move(changed);
    }
}

void World::RunHooks(FrameStage stage) {
    const auto list = hooks[static_cast<int>(stage)];
    if (list)
        for (const Hook& h : *list) h.fn();
}

std::size_t World::ComponentCount() const { return componentCount; }

void World::Register(Component* c) {
    c->registered = true;
    ++componentCount;
    c->updateSlot = static_cast<int>(updating.entries.size());
    updating.entries.push_back(c);
    updating.mayRun.push_back(1);
    if (c->lateUpdates) {
        c->lateSlot = static_cast<int>(lateUpdating.entries.size());
        lateUpdating.entries.push_back(c);
        lateUpdating.mayRun.push_back(1);
    }
    if (Deferring())
        pendingAwake.push_back(c);
    else
        Activate(c);
}

namespace {

template <typename List>
void Leave(List& list, int& slot) {
    if (slot < 0) return;
    list.entries[static_cast<std::size_t>(slot)] = nullptr;
    list.mayRun[static_cast<std::size_t>(slot)] = 0;
    slot = -1;
    ++list.holes;
}

template <typename List>
void MayRun(List& list, int slot) {
    if (slot >= 0) list.mayRun[static_cast<std::size_t>(slot)] = 1;
}

// A crowd of runners lies all over the heap: the component some places ahead (its first two
// lines, where it keeps its flags and what it reads each frame) and, nearer, its node's first two
// lines are asked for while this one runs, so the pass waits for memory once, not once a runner.
template <typename List>
void PrefetchAhead(const List& list, std::size_t i, std::size_t end) {
    constexpr std::size_t Far = 8, Near = 4;
    if (i + Far < end)
        if (const auto* c = reinterpret_cast<const char*>(list.entries[i + Far])) {
            __builtin_prefetch(c);
            __builtin_prefetch(c + 64);
        }
    if (i + Near < end)
        if (const Component* c = list.entries[i + Near]) {
            const char* node = reinterpret_cast<const char*>(&c->GetNode());
            __builtin_prefetch(node, 1);
            __builtin_prefetch(node + 64, 1);
        }
}

// The first entry from `i` on (before `end`) that may run, or `end`: the run of those sitting
// out is stepped over in one sweep of their flags.
template <typename List>
std::size_t NextMayRun(const List& list, std::size_t i, std::size_t end) {
    if (i >= end) return end;
    const std::uint8_t* flags = list.mayRun.data();
    if (flags[i]) return i;  // the common case in a crowd of runners: no sweep to start
    const void* next = std::memchr(flags + i, 1, end - i);
    return next ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(next) - flags) : end;
}

}  // namespace

void World::Unregister(Component* c) {
    c->registered = false;
    --componentCount;
    Leave(updating, c->updateSlot);
    Leave(lateUpdating, c->lateSlot);
}

void World::Activate(Component* c) {
    // Every way into the frame passes (enabled, node shown, awake) comes through here.
    MayRun(updating, c->updateSlot);
    MayRun(lateUpdating, c->lateSlot);
    if (c->destroyed || !c->node->activeInHierarchy) return;
    if (!c->awoken) {
        if (Deferring()) return;  // the scope's flush will get to it
        c->awoken = true;
        c->Awake();
        if (c->destroyed || !c->node->activeInHierarchy) return;
    }
    if (c->enabled && !c->enabledCalled) {
        c->enabledCalled = true;
        c->OnEnable();
    }
}

void World::Deactivate(Component* c) {
    if (!c->node->activeInHierarchy) routines.StopAll(c);  // deactivating a node ends its routines
    if (c->enabledCalled) {
        c->enabledCalled = false;
        c->OnDisable();
    }
}

void World::FlushPendingAwake() {
    // Awake may build more objects; keep going until none wait.
    const bool outer = std::exchange(flushingAwake, true);
    // The kept list and the queue trade places each round; a flush started from an Awake finds
    // the kept list taken and works on one of its own.
    std::vector<Component*> batch = std::move(awakeBatch);
    while (!pendingAwake.empty()) {
        batch.clear();
        batch.swap(pendingAwake);
        for (Component* c : batch)
            if (!c->destroyed) Activate(c);
    }
    batch.clear();
    awakeBatch = std::move(batch);
    flushingAwake = outer;
}

World::BuildScope::BuildScope() { ++World::Get().buildDepth; }

World::BuildScope::~BuildScope() {
    auto& w = World::Get();
    if (--w.buildDepth == 0) w.FlushPendingAwake();
}

void World::Step(float unscaledDt) {
    inFrame = true;
    Time::BeginFrame(unscaledDt);
    RunHooks(FrameStage::Input);

    // Components added during this pass start next frame.
    const std::size_t count = updating.entries.size();
    for (std::size_t i = 0; (i = NextMayRun(updating, i, count)) < count; ++i) {
        Component* c = updating.entries[i];
        if (!c || c->destroyed || !c->enabled || !c->nodeActive || !c->awoken) {
            updating.mayRun[i] = 0;
            continue;
        }
        if (!c->started) {
            c->started = true;
            MayRun(lateUpdating, c->lateSlot);
            c->Start();
            if (!c->updates) Leave(updating, c->updateSlot);
            if (c->destroyed || !c->enabled || !c->nodeActive) continue;
        }
        if (c->updates) c->Update();
    }
    routines.ResumeFrame();
    physics->Step(Time::DeltaTime());
    RunHooks(FrameStage::Physics);
    const std::size_t lateCount = lateUpdating.entries.size();
    for (std::size_t i = 0; (i = NextMayRun(lateUpdating, i, lateCount)) < lateCount; ++i) {
        PrefetchAhead(lateUpdating, i, lateCount);
        Component* c = lateUpdating.entries[i];
        if (!c || !c->started || c->destroyed || !c->enabled || !c->nodeActive) {
            lateUpdating.mayRun[i] = 0;
            continue;
        }
        c->LateUpdate();
    }
    tweens->Update();
    RunHooks(FrameStage::Tweens);
    RunHooks(FrameStage::Render);
    routines.ResumeEndOfFrame();
    FlushDestroys();
    ApplySceneSwitch();
    RunHooks(FrameStage::EndOfFrame);
    Time::EndFrame();
    inFrame = false;
}

void World::FlushDestroys() {
    // Callbacks may destroy more; repeat until the queues are empty, however long the chain.
    // A chain this long is most likely a destroy that keeps making destroys.
    constexpr int LongCascade = 100000;
    for (int round = 1; !destroyNodes.empty() || !destroyComponents.empty(); ++round) {
        if (round == LongCascade) Invariant(false, "destroys are still cascading after 100000 rounds");
        FlushDestroyRound();
    }
    CompactLists();
}

void World::FlushDestroyRound() {
    // The queues change places with the kept empty lists, which get their room back at the end.
    std::vector<Node*> nodes = std::exchange(destroyNodes, std::move(destroyingNodes));
    std::vector<Component*> comps = std::exchange(destroyComponents, std::move(destroyingComponents));

    auto finish = [this](Component* c) {
        routines.StopAll(c);
        if (c->enabledCalled) {
            c->enabledCalled = false;
            c->OnDisable();
        }
        if (c->awoken) c->OnDestroy();
    };
    std::function<void(Node*)> finishTree = [&](Node* n) {
        for (std::size_t i = 0; i < n->components.size(); ++i) finish(n->components[i].get());
        for (std::size_t i = 0; i < n->childView.size(); ++i) finishTree(n->childView[i]);
    };
    for (Component* c : comps)
        if (!c->node->destroyed) finish(c);
    std::vector<Node*> tops;
    for (Node* n : nodes)
        if (!(n->parent && n->parent->destroyed)) tops.push_back(n);
    for (Node* n : tops) finishTree(n);

    // The freed components leave the frame lists from their destructors.
    std::erase_if(pendingAwake, [](Component* c) { return c->destroyed; });
    for (Component* c : comps) {
        if (c->node->destroyed) continue;
        auto& list = c->node->components;
        std::erase_if(list, [c](auto& p) { return p.get() == c; });
    }
    // Out of their owners' lists first, then freed in the order they were destroyed. Children of
    // one parent leaving together are found in its plain child list and both lists close up in
    // one pass from the first gap: a stroke through a row of scales does not shift the map's
    // children once per scale.
    std::vector<std::unique_ptr<Node>> owners(tops.size());
    std::vector<std::size_t> order(tops.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const std::less<const Node*> before;
    // Siblings keep the order they were destroyed in, which is often the order they stand in.
    std::sort(order.begin(), order.end(), [&tops, before](std::size_t a, std::size_t b) {
        const Node *pa = tops[a]->parent, *pb = tops[b]->parent;
        return pa == pb ? a < b : before(pa, pb);
    });
    for (std::size_t first = 0, last = 0; first < order.size(); first = last) {
        Node* parent = tops[order[first]]->parent;
        while (last < order.size() && tops[order[last]]->parent == parent) ++last;
        if (!parent || last - first == 1) {
            for (std::size_t k = first; k < last; ++k) owners[order[k]] = tops[order[k]]->DetachFromParent();
            continue;
        }
        auto& owned = parent->children;
        auto& view = parent->childView;
        std::size_t gap = view.size();
        for (std::size_t k = first, at = 0; k < last; ++k, ++at) {
            Node* leaving = tops[order[k]];
            owners[order[k]] = leaving->TakeFromParent(at);
            if (!owners[order[k]]) continue;
            leaving->parent = nullptr;
            gap = std::min(gap, at);
        }
        std::size_t kept = gap;
        for (std::size_t i = gap; i < owned.size(); ++i) {
            if (!owned[i]) continue;
            owned[kept] = std::move(owned[i]);
            view[kept] = view[i];
            ++kept;
        }
        owned.resize(kept);
        view.resize(kept);
    }
    for (auto& owner : owners) owner.reset();
    nodes.clear();
    comps.clear();
    destroyingNodes = std::move(nodes);
    destroyingComponents = std::move(comps);
}

void World::CompactLists() {
    // Closing the holes costs a pass over the list: done once they are a quarter of it, so a
    // frame that frees a few components pays for no pass.
    auto close = [](FrameList& list, int Component::*slot) {
        if (list.holes == 0 || list.holes < list.entries.size() / 4) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.entries.size(); ++i) {
            if (!list.entries[i]) continue;
            list.entries[kept] = list.entries[i];
            list.mayRun[kept] = list.mayRun[i];
            list.entries[kept]->*slot = static_cast<int>(kept);
            ++kept;
        }
        list.entries.resize(kept);
        list.mayRun.resize(kept);
        list.holes = 0;
    };
    close(updating, &Component::updateSlot);
    close(lateUpdating, &Component::lateSlot);
}

void World::ApplySceneSwitch() {
    if (pendingAsync) {
        auto load = std::move(pendingAsync);
        pendingAsync.reset();
        auto it = std::find_if(registry.begin(), registry.end(), [&](auto& r) { return r.name == load->name; });
        SwitchTo(static_cast<int>(it - registry.begin()));
        load->progress = 1;
        load->isDone = true;
    } else if (pendingSwitch >= 0) {
        const int index = std::exchange(pendingSwitch, -1);
        SwitchTo(index);
    }
}

void World::SwitchTo(int buildIndex) {
    if (active) {
        for (auto& root : active->roots) Destroy(*root);
        FlushDestroys();
    }
    active = std::make_unique<Scene>(registry[static_cast<std::size_t>(buildIndex)].name, buildIndex);
    Log::Info("scene {} loaded", active->Name());
    BuildScope scope;
    registry[static_cast<std::size_t>(buildIndex)].builder(*active);
}

}  // namespace engine
