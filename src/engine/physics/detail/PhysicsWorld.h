#pragma once
// The physics state of one World: its settings, a broad-phase tree of shapes per layer, the
// Box2D world for bodies and solid shapes, and the trigger contacts. One tree a layer lets pair
// finding pass over a whole layer its shape ignores (a shoal that ignores itself) unvisited. Owned by the World
// (`World::Physics()`), which steps it in its physics stage and drops it after its scenes, so no
// state leaks from one World into the next. Engine internal.
#include <box2d/box2d.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/detail/ColliderEntry.h"
#include "engine/physics/detail/TriggerContacts.h"

namespace engine::detail {

class PhysicsWorld {
public:
    /// The state of the live World, or nullptr when no World exists.
    static PhysicsWorld* Find();
    /// The state of the live World; one must exist.
    static PhysicsWorld& Get();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Colliders.
    void Activate(Collider2D& collider);
    void Deactivate(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void ShapeChanged(Collider2D& collider);
    /// `e` takes part in the next sync (its node moved, changed layer or is going away).
    void Queue(ColliderEntry& e);
    /// `e` takes part in the next sync after its node only moved.
    void QueueMove(ColliderEntry& e);

    // Bodies.
    void AddBody(Rigidbody2D& body);
    /// `nodeAlive`: the body's node still exists, so shapes below it can be told to re-attach.
    void RemoveBody(Rigidbody2D& body, bool nodeAlive);
    /// After SetBodyType; `before` is the type it had.
    void BodyChanged(Rigidbody2D& body, RigidbodyType2D before);
    void DetectionChanged(Rigidbody2D& body);

    /// Brings every queued shape, in every layer, up to its node's placement; only the queued
    /// ones can have changed.
    void SyncAll();
    /// One physics step: bodies, then trigger contacts, then their callbacks.
    void Step(float dt);

    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask);
    Collider2D* OverlapPoint(Vec2 point, int layerMask);
    /// Every built shape in world placement, for debug drawing.
    void ForEachShape(const std::function<void(const b2Shape&, const b2Transform&, const Collider2D&)>& visit) const;

    static bool Participating(const ColliderEntry& e);

    PhysicsSettings& Settings() { return settings; }
    const PhysicsSettings& Settings() const { return settings; }

private:
    ColliderEntry* EntryOf(Collider2D& collider) const;
    void Sync(ColliderEntry& e);
    void Build(ColliderEntry& e, const Pose2D& pose);
    /// New outline for a new scale or turn of a built trigger, in the same leaves; false when
    /// it needs a whole build.
    bool Reshape(ColliderEntry& e, const Pose2D& pose);
    /// Boxes of `e`'s parts at its placement now; leaves put back that no longer hold them.
    void Refit(ColliderEntry& e, b2Vec2 moved);
    void Teardown(ColliderEntry& e);
    void CreateFixtures(ColliderEntry& e);
    void DestroyFixtures(ColliderEntry& e);
    void RefreshBody(ColliderEntry& e);
    /// The body `e` moves with, as Collider2D::AttachedRigidbody finds it; what lies above a
    /// parent is looked up once a sync pass for all the shapes below it (a board's pieces).
    Rigidbody2D* AttachedBody(const ColliderEntry& e);
    void MoveToLayer(ColliderEntry& e, int layer);
    /// Layers among `mask` whose trees hold at least one shape.
    std::uint32_t Populated(std::uint32_t mask) const;
    void MarkSubtree(Node& node);
    void Unlink(ColliderEntry& e);
    /// The entry in `slot` when its flag is set: lists of slots may hold a slot twice, or one
    /// whose entry left, after an entry moved into the slot of one that was freed.
    ColliderEntry* Listed(int slot, bool ColliderEntry::*flag) const;
    /// Asks for the memory of the entries some places ahead in `list` (and of their nodes), so
    /// a crowd's walk waits for memory once instead of once an entry.
    void PrefetchAhead(const std::vector<int>& list, std::size_t i) const;
    /// The shapes a query of `layers` can meet brought up to date: every queued one but those
    /// that only moved within other layers.
    void SyncLayers(std::uint32_t layers);
    void SyncQueue(std::vector<int>& list);
    void SimulateBodies(float dt);
    /// The layer that ignores itself with the most shapes waiting to move, or -1.
    int Crowd() const;
    /// Syncs what is queued and gathers this step's candidate pairs.
    void FindTouchingPairs();
    /// The candidate pairs of `e`, synced since the last step, if it moved; `populated`: layers
    /// with shapes.
    void FindPairsOf(ColliderEntry& e, std::uint32_t populated);
    /// Tests each candidate pair once and reports those that touch.
    void TestCandidates();
    /// Changes so far of the trees of `layers`; it grows whenever one of them changes.
    uint64_t Stamp(std::uint32_t layers) const;
    /// Whether `e`'s kept leaves still answer a look-up of `boxes` in `layers`; if not, looks
    /// them up anew around `boxes` and `e`'s own leaves, and keeps them if there are few.
    bool Near(ColliderEntry& e, std::uint32_t layers, const std::vector<b2AABB>& boxes);
    /// Whether `e` still holds a placement and flags of a step whose pairs are all found; its
    /// next sync rolls them over (ColliderEntry::lastStep). Until then these read what it would hold.
    bool Settled(const ColliderEntry& e) const { return e.lastStep != 0 && e.lastStep <= endedStep; }
    const b2Transform& StepXf(const ColliderEntry& e) const { return Settled(e) ? e.xf : e.stepXf; }
    bool Fresh(const ColliderEntry& e) const { return e.fresh && !Settled(e); }
    enum class Touch { None, Overlap, Swept };
    /// Swept: met only on the way between the last step and this one (continuous bodies).
    Touch Touching(const ColliderEntry& a, const ColliderEntry& b) const;

    PhysicsSettings settings;
    std::array<b2DynamicTree, 32> trees;  // by node layer
    std::array<int, 32> proxies{};        // leaves in each tree
    std::array<uint64_t, 32> changes{};   // leaves put in, moved or taken out of each tree so far
    std::unique_ptr<b2World> bodies;
    std::vector<std::unique_ptr<ColliderEntry>> entries;
    std::vector<std::unique_ptr<ColliderEntry>> spare;  // freed, made anew, for the next shapes
    std::vector<Rigidbody2D*> rigidbodies;
    int dynamicBodies = 0;  // among `rigidbodies`
    TriggerContacts contacts;
    struct Candidate {
        uint64_t key;
        ColliderEntry* a;
        ColliderEntry* b;
    };
    std::vector<Candidate> candidates;       // pairs whose boxes meet in this step
    std::vector<b2AABB> queryBoxes;          // scratch: the boxes of one shape's parts
    std::vector<int> queue;                  // slots of entries to sync (flag `queued`)
    std::array<std::vector<int>, 32> moves;  // the same for built shapes that only moved, by layer
    std::vector<int> synced;                 // slots of entries synced since the last step (`inStep`)
    uint32_t nextSerial = 1;
    uint64_t stepNumber = 0;   // steps so far
    uint64_t endedStep = 0;    // the last step whose pairs are all found
    bool solidsMoved = false;  // Box2D holds moved solid shapes that its next step must look at
    // Nothing a sync pass does adds, removes or switches a body: the body above the parent last
    // asked about holds for the rest of the pass.
    const Node* bodyParent = nullptr;
    Rigidbody2D* bodyAbove = nullptr;
};

}  // namespace engine::detail
