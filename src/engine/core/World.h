#pragma once
// The running game world: registered scenes, the loaded scene and the surviving one, every
// component, the deferred destroy queue, routines and the frame order:
//   input hooks -> Update (Start first) -> routines -> physics hooks -> LateUpdate ->
//   tween hooks -> render hooks -> end-of-frame routines -> destroys -> scene switch -> end hooks
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

namespace detail {
class PhysicsWorld;
class TweenManager;
void SceneChanged();
void DrawOnlyChanged();
}  // namespace detail

enum class FrameStage { Input, Physics, Tweens, Render, EndOfFrame, Count };

/// Progress of a scene loaded by name; the switch happens at the end of the next frame.
struct SceneLoad {
    std::string name;
    bool isDone = false;
    float progress = 0;
};

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Frees every node without OnDisable/OnDestroy (test bodies' state is gone by then);
    /// components that publish themselves in a static must forget it in their destructor.
    ~World();

    /// The world of this process. Exactly one exists while the game (or a test) runs.
    static World& Get();
    static bool Exists();

    // Scenes. Build indices follow the order of registration, from 0.
    void RegisterScene(std::string name, SceneBuilder builder);
    int SceneCountInBuild() const { return static_cast<int>(registry.size()); }
    /// Build index of a registered scene, or -1.
    int SceneIndex(const std::string& name) const;
    /// Switches at the end of the current frame (at once when called outside a frame and
    /// outside a build scope).
    bool LoadScene(int buildIndex);
    /// Loads in the background and switches when loaded (end of the next frame).
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    Scene* ActiveScene() const { return active.get(); }
    /// Holds the roots that survive scene switches.
    Scene& PersistentScene() { return *persistent; }
    /// Moves the root of `node` into the surviving scene.
    void DontDestroyOnLoad(Node& node);

    /// A root in the active scene (or the surviving one when no scene is loaded), or a child.
    Node& CreateNode(std::string name, Node* parent = nullptr);
    /// Marks for removal at the end of the frame; refs read as gone at once.
    void Destroy(Node& node);
    void Destroy(Component& component);
    /// Node by path from a scene root; a "**" segment matches any number of nodes. Active
    /// scene first, then the surviving one; parents before children.
    Node* FindPath(const std::string& path) const;
    /// Every root of the active and the surviving scene, in that order.
    std::vector<Node*> AllRoots() const;

    // Frame.
    /// Runs one whole frame of `unscaledDt` seconds.
    void Step(float unscaledDt);
    bool InFrame() const { return inFrame; }
    int AddHook(FrameStage stage, std::function<void()> hook);
    void RemoveHook(int id);
    RoutineScheduler& Routines() { return routines; }
    /// This world's shapes, bodies and physics settings, stepped before the physics hooks.
    detail::PhysicsWorld& Physics() { return *physics; }
    /// This world's standalone tweens, advanced before the tween hooks.
    detail::TweenManager& Tweens() { return *tweens; }
    std::size_t ComponentCount() const;

    /// State that a layer above the core keeps for this world alone (the widget pass it may
    /// reuse, the game's views): made on first use, freed with the world after its scenes.
    template <typename T>
    T& Local();
    /// Counts the changes that can move, show or hide a widget (see SceneRevision.h).
    std::uint64_t SceneRevision() const { return sceneRevision; }
    /// Counts the changes that can change what takes the pointer (see SceneRevision.h).
    std::uint64_t HitRevision() const { return hitRevision; }

    /// While alive, Awake/OnEnable of new components wait, so a builder can configure them
    /// first. Scene loads and template instantiation open one.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

private:
    friend class Node;
    friend class Component;
    friend class Scene;
    friend void detail::SceneChanged();
    friend void detail::DrawOnlyChanged();

    void Register(Component* c);
    void Unregister(Component* c);  // the component is being freed
    void Activate(Component* c);    // Awake (once) then OnEnable when due
    void Deactivate(Component* c);  // OnDisable when due
    void FlushPendingAwake();
    void FlushDestroys();
    void FlushDestroyRound();
    void ApplySceneSwitch();
    void SwitchTo(int buildIndex);
    void RunHooks(FrameStage stage);
    void CompactLists();
    bool Deferring() const { return buildDepth > 0; }

    struct Registered {
        std::string name;
        SceneBuilder builder;
    };
    struct Hook {
        int id;
        std::function<void()> fn;
    };
    struct LocalSlot {
        const void* key;
        std::unique_ptr<void, void (*)(void*)> value;
    };

    std::vector<Registered> registry;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    // Components in order of creation, with holes (nullptr) where they left, closed now and
    // then. Beside each, a flag the pass clears when it finds the component sitting out
    // (asleep, disabled, on an inactive node) and Activate sets again: a pass steps over a crowd
    // of hidden screens and pooled effects without reaching into each of them.
    struct FrameList {
        std::vector<Component*> entries;
        std::vector<std::uint8_t> mayRun;
        std::size_t holes = 0;
    };
    FrameList updating;      // not yet started, or with an Update of their own
    FrameList lateUpdating;  // with a LateUpdate of their own
    std::size_t componentCount = 0;
    std::vector<Component*> pendingAwake;
    std::vector<Node*> destroyNodes;
    std::vector<Component*> destroyComponents;
    // Empty lists kept with their room for the awake flush and the destroy rounds to work
    // through: a piece built or taken off allocates no list.
    std::vector<Component*> awakeBatch;
    std::vector<Node*> destroyingNodes;
    std::vector<Component*> destroyingComponents;
    // A run keeps the list it started with (hooks added or removed meanwhile count from the
    // next run); a change makes a new list, so a run copies nothing.
    std::shared_ptr<const std::vector<Hook>> hooks[static_cast<int>(FrameStage::Count)];
    RoutineScheduler routines;
    // Made once the world is current; freed after the scenes, whose shapes and tweens use them.
    std::unique_ptr<detail::PhysicsWorld> physics;
    std::unique_ptr<detail::TweenManager> tweens;
    std::vector<LocalSlot> locals;
    std::uint64_t sceneRevision = 0;
    std::uint64_t hitRevision = 0;
    int nextHookId = 1;
    int buildDepth = 0;
    bool inFrame = false;
    bool flushingAwake = false;
    int pendingSwitch = -1;
    std::shared_ptr<SceneLoad> pendingAsync;
};

template <typename T>
T& World::Local() {
    static const char key = 0;  // one address per type
    for (LocalSlot& slot : locals)
        if (slot.key == &key) return *static_cast<T*>(slot.value.get());
    LocalSlot& slot = locals.emplace_back(
        LocalSlot{&key, std::unique_ptr<void, void (*)(void*)>(new T(), [](void* p) { delete static_cast<T*>(p); })});
    return *static_cast<T*>(slot.value.get());
}

}  // namespace engine
