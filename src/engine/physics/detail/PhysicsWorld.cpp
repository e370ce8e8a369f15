#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/WorldPointer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ShapeWatch.h"

namespace engine::detail {
namespace {

std::string NodePath(const Node& node) {
    std::string path = node.Name();
    for (const Node* p = node.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

bool SamePlace(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

// How far ahead of a moving shape its tree leaf reaches, in frames of its last move, beyond Box2D's own margin.
constexpr float LeadFrames = 8;
// And how far around it, beyond Box2D's margin, for the sway and turns of a swimmer in a layer
// that ignores itself (a shoal): only other layers' few shapes look into its tree. A crowd that
// meets itself keeps tight leaves, since every one of its shapes looks into them.
constexpr float Sway = 0.3f;

// Entries of freed shapes kept for new ones: about a fish board's worth of pieces.
constexpr std::size_t SpareEntries = 1024;

bool InMask(int layer, int mask) { return ((static_cast<unsigned>(mask) >> layer) & 1u) != 0; }

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: break;
    }
    return b2_staticBody;
}

// Box2D leaves a dynamic body without solid shapes massless, and gravity then moves it not at
// all; such a body (a falling spine) weighs 1 and does not spin.
void EnsureMass(b2Body& body) {
    if (body.GetType() != b2_dynamicBody || body.GetMass() > 0) return;
    b2MassData mass;
    mass.mass = 1;
    mass.center.SetZero();
    mass.I = 0;
    body.SetMassData(&mass);
}

float Thinnest(const ColliderEntry& e) {
    float thin = std::numeric_limits<float>::max();
    for (const ShapeProxy& part : e.parts) {
        const b2Vec2 size = part.box.upperBound - part.box.lowerBound;
        thin = std::min({thin, size.x, size.y});
    }
    return thin;
}

// Boxes further apart than rounding can reach: the shapes in them cannot touch, and the exact
// test (which counts shapes a hair apart as touching) is not needed.
bool Apart(const b2AABB& a, const b2AABB& b) {
    const float gap = std::max({a.lowerBound.x - b.upperBound.x, b.lowerBound.x - a.upperBound.x,
                                a.lowerBound.y - b.upperBound.y, b.lowerBound.y - a.upperBound.y});
    const float reach = 1e-5f * (1 + std::fabs(a.lowerBound.x) + std::fabs(a.lowerBound.y));
    return gap > reach;
}

}  // namespace

void ShapesChanged(ColliderEntry* first) {
    for (ColliderEntry* e = first; e; e = e->nextOnNode) e->world->Queue(*e);
}

void ShapesMoved(ColliderEntry* first) {
    for (ColliderEntry* e = first; e; e = e->nextOnNode) e->world->QueueMove(*e);
}

PhysicsWorld* PhysicsWorld::Find() { return World::Exists() ? &World::Get().Physics() : nullptr; }

PhysicsWorld& PhysicsWorld::Get() { return World::Get().Physics(); }

PhysicsWorld::PhysicsWorld() {
    // Presses on world objects go to the shape under the pointer.
    WorldPointer::SetPicker([](Vec2 point) -> Node* {
        auto* hit = Physics2D::OverlapPoint(point);
        return hit ? &hit->GetNode() : nullptr;
    });
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& e : entries) {
        e->collider->entry = nullptr;
        e->collider->GetNode().shapes = nullptr;
    }
    for (auto* rb : rigidbodies) {
        rb->body = nullptr;
        rb->slot = -1;
    }
}

bool PhysicsWorld::Participating(const ColliderEntry& e) { return e.built && e.collider->IsActiveAndEnabled(); }

ColliderEntry* PhysicsWorld::EntryOf(Collider2D& collider) const {
    ColliderEntry* e = collider.entry;
    if (!e || e->slot < 0 || e->slot >= static_cast<int>(entries.size()) ||
        entries[static_cast<std::size_t>(e->slot)].get() != e)
        return nullptr;
    return e;
}

void PhysicsWorld::Activate(Collider2D& collider) {
    ColliderEntry* e = EntryOf(collider);
    if (!e) {
        std::unique_ptr<ColliderEntry> owned;
        if (spare.empty()) {
            owned = std::make_unique<ColliderEntry>();
        } else {
            owned = std::move(spare.back());
            spare.pop_back();
        }
        e = owned.get();
        e->collider = &collider;
        e->node = &collider.GetNode();
        e->serial = nextSerial++;
        e->slot = static_cast<int>(entries.size());
        e->world = this;
        Node& node = collider.GetNode();
        e->nextOnNode = node.shapes;
        node.shapes = e;
        entries.push_back(std::move(owned));
        collider.entry = e;
    }
    e->shapeDirty = true;
    e->bodyDirty = true;
    Queue(*e);
}

void PhysicsWorld::Deactivate(Collider2D& collider) {
    if (ColliderEntry* e = EntryOf(collider)) {
        ++e->generation;
        Teardown(*e);
        Queue(*e);
    }
}

void PhysicsWorld::Queue(ColliderEntry& e) {
    // Waiting among its layer's moves, it may now change what a query of any layer finds.
    if (e.queued && !e.recheck) queue.push_back(e.slot);
    e.recheck = true;
    QueueMove(e);
}

void PhysicsWorld::QueueMove(ColliderEntry& e) {
    if (e.queued) return;
    e.queued = true;
    // A built shape that only moved stays in its layer's tree: a query that looks at no tree of
    // that layer need not wait for it.
    (e.recheck || !e.built ? queue : moves[static_cast<std::size_t>(e.layer)]).push_back(e.slot);
}

ColliderEntry* PhysicsWorld::Listed(int slot, bool ColliderEntry::*flag) const {
    if (slot >= static_cast<int>(entries.size())) return nullptr;
    ColliderEntry* e = entries[static_cast<std::size_t>(slot)].get();
    return e->*flag ? e : nullptr;
}

void PhysicsWorld::PrefetchAhead(const std::vector<int>& list, std::size_t i) const {
    // The entry's lines far ahead, its node's matrix nearer, once its line holding `node` is in.
    constexpr std::size_t Far = 8, Near = 4;
    constexpr std::size_t HotLines = 5;  // the lines of an entry a moving shape's step reads
    if (i + Far < list.size())
        if (const auto slot = static_cast<std::size_t>(list[i + Far]); slot < entries.size()) {
            const char* at = reinterpret_cast<const char*>(entries[slot].get());
            for (std::size_t line = 0; line < HotLines; ++line) __builtin_prefetch(at + 64 * line, 1);
        }
    if (i + Near < list.size())
        if (const auto slot = static_cast<std::size_t>(list[i + Near]); slot < entries.size())
            if (const Node* node = entries[slot]->node) __builtin_prefetch(&node->world);
}

void PhysicsWorld::Unlink(ColliderEntry& e) {
    ColliderEntry** link = &e.collider->GetNode().shapes;
    while (*link && *link != &e) link = &(*link)->nextOnNode;
    if (*link) *link = e.nextOnNode;
    e.nextOnNode = nullptr;
}

void PhysicsWorld::Unregister(Collider2D& collider) {
    ColliderEntry* e = EntryOf(collider);
    if (!e) return;
    contacts.Forget(*e);
    Teardown(*e);
    Unlink(*e);
    const std::size_t slot = static_cast<std::size_t>(e->slot);
    collider.entry = nullptr;
    std::unique_ptr<ColliderEntry> freed = std::move(entries[slot]);
    if (slot + 1 != entries.size()) {
        entries[slot] = std::move(entries.back());
        ColliderEntry& moved = *entries[slot];
        moved.slot = static_cast<int>(slot);
        // The lists name it by its old slot, which is about to go: name it by the new one too.
        if (moved.queued) queue.push_back(moved.slot);
        if (moved.inStep) synced.push_back(moved.slot);
    }
    entries.pop_back();
    if (spare.size() < SpareEntries) {
        // Made anew in its own memory: the next shape (a scraped fish's next piece) takes it
        // without asking the heap.
        std::destroy_at(freed.get());
        std::construct_at(freed.get());
        spare.push_back(std::move(freed));
    }
}

void PhysicsWorld::ShapeChanged(Collider2D& collider) {
    if (ColliderEntry* e = EntryOf(collider)) {
        e->shapeDirty = true;
        e->problemLogged = false;
        Queue(*e);
    }
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.slot >= 0) return;
    if (!bodies) bodies = std::make_unique<b2World>(b2Vec2{settings.gravity.x, settings.gravity.y});
    const Pose2D pose = PoseOf(rb.GetNode().LocalToWorld());
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    def.position = pose.xf.p;
    def.angle = pose.xf.q.GetAngle();
    def.gravityScale = rb.gravityScale;
    rb.body = bodies->CreateBody(&def);
    EnsureMass(*rb.body);
    rb.slot = static_cast<int>(rigidbodies.size());
    rigidbodies.push_back(&rb);
    if (rb.bodyType == RigidbodyType2D::Dynamic) ++dynamicBodies;
    MarkSubtree(rb.GetNode());
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb, bool nodeAlive) {
    if (rb.slot < 0) return;
    if (rb.body) {
        for (b2Fixture* f = rb.body->GetFixtureList(); f; f = f->GetNext()) {
            auto* e = reinterpret_cast<ColliderEntry*>(f->GetUserData().pointer);
            e->fixtures.clear();
            e->fixtureBody = nullptr;
            e->shapeDirty = true;
            Queue(*e);
        }
        bodies->DestroyBody(rb.body);
        rb.body = nullptr;
    }
    const std::size_t slot = static_cast<std::size_t>(rb.slot);
    rigidbodies[slot] = rigidbodies.back();
    rigidbodies[slot]->slot = static_cast<int>(slot);
    rigidbodies.pop_back();
    rb.slot = -1;
    if (rb.bodyType == RigidbodyType2D::Dynamic) --dynamicBodies;
    if (nodeAlive) MarkSubtree(rb.GetNode());
}

void PhysicsWorld::BodyChanged(Rigidbody2D& rb, RigidbodyType2D before) {
    if (!rb.body) return;
    dynamicBodies += (rb.bodyType == RigidbodyType2D::Dynamic) - (before == RigidbodyType2D::Dynamic);
    rb.body->SetType(ToB2(rb.bodyType));
    rb.body->SetGravityScale(rb.gravityScale);
    EnsureMass(*rb.body);
    solidsMoved = true;
    MarkSubtree(rb.GetNode());
}

void PhysicsWorld::DetectionChanged(Rigidbody2D& rb) {
    if (rb.slot >= 0) MarkSubtree(rb.GetNode());
}

void PhysicsWorld::MarkSubtree(Node& node) {
    for (auto* c : node.GetComponentsInChildren<Collider2D>(true))
        if (ColliderEntry* e = EntryOf(*c)) {
            e->bodyDirty = true;
            Queue(*e);
        }
}

void PhysicsWorld::RefreshBody(ColliderEntry& e) {
    e.bodyDirty = false;
    Rigidbody2D* rb = AttachedBody(e);
    const RigidbodyType2D kind = rb ? rb->BodyType() : RigidbodyType2D::Static;
    if (rb != e.attached || kind != e.kind) e.shapeDirty = true;  // solid shapes change body
    e.attached = rb;
    e.kind = kind;
    e.continuous = rb && rb->CollisionDetection() == CollisionDetectionMode2D::Continuous;
}

Rigidbody2D* PhysicsWorld::AttachedBody(const ColliderEntry& e) {
    if (Rigidbody2D* own = Collider2D::EnabledBodyOn(*e.node)) return own;
    const Node* parent = e.node->Parent();
    if (!parent) return nullptr;
    if (parent != bodyParent) {
        bodyParent = parent;
        bodyAbove = nullptr;
        for (const Node* n = parent; n && !bodyAbove; n = n->Parent()) bodyAbove = Collider2D::EnabledBodyOn(*n);
    }
    return bodyAbove;
}

void PhysicsWorld::SyncAll() { SyncLayers(~0u); }

void PhysicsWorld::SyncLayers(std::uint32_t layers) {
    SyncQueue(queue);
    for (std::uint32_t rest = layers; rest != 0; rest &= rest - 1)
        SyncQueue(moves[static_cast<std::size_t>(std::countr_zero(rest))]);
}

void PhysicsWorld::SyncQueue(std::vector<int>& list) {
    bodyParent = nullptr;  // a new pass: bodies may have come or gone since the last
    for (std::size_t i = 0; i < list.size(); ++i) {
        PrefetchAhead(list, i);
        ColliderEntry* e = Listed(list[i], &ColliderEntry::queued);
        if (!e) continue;
        e->queued = false;
        Sync(*e);
        if (!e->inStep) {
            e->inStep = true;
            synced.push_back(e->slot);
        }
    }
    list.clear();
}

void PhysicsWorld::Sync(ColliderEntry& e) {
    if (Settled(e)) {
        e.stepXf = e.xf;
        e.fresh = false;
        e.relayered = false;
        e.lastStep = 0;
    }
    if (e.recheck) {
        // Until it is found taking part, every sync asks again.
        if (!e.collider->IsActiveAndEnabled()) {
            if (e.built) Teardown(e);
            return;
        }
        e.recheck = false;
    }
    if (e.bodyDirty) RefreshBody(e);
    const Pose2D pose = PoseOf(e.node->LocalToWorld());
    if (e.shapeDirty || !e.builtShape.Near(pose.shape)) {
        if (e.shapeDirty || !Reshape(e, pose)) Build(e, pose);
        return;
    }
    if (!e.built) return;
    if (const int layer = e.node->Layer(); layer != e.layer) MoveToLayer(e, layer);
    if (SamePlace(pose.xf, e.xf)) return;
    const b2Vec2 moved = pose.xf.p - e.xf.p;
    e.xf = pose.xf;
    Refit(e, moved);
    if (e.ownBody) {
        e.ownBody->SetTransform(e.xf.p, e.xf.q.GetAngle());
        solidsMoved = true;
    }
}

void PhysicsWorld::Build(ColliderEntry& e, const Pose2D& pose) {
    Teardown(e);
    e.shapeDirty = false;
    e.builtShape = pose.shape;
    e.xf = pose.xf;
    const Collider2D& c = *e.collider;
    if (const std::string problem = c.Problem(); !problem.empty()) {
        if (!e.problemLogged)
            Log::Error("{} on '{}': {}; it takes no part in physics", c.KindName(), NodePath(c.GetNode()), problem);
        e.problemLogged = true;
        return;
    }
    e.pieces.clear();
    c.Describe(e.pieces);
    e.offset = c.Offset();
    if (!DrawShapes(e.pieces, e.offset, pose.shape, e.parts))
        return;  // scaled to nothing: waits for its scale to come back
    e.layer = e.node->Layer();
    b2DynamicTree& tree = trees[static_cast<std::size_t>(e.layer)];
    for (ShapeProxy& part : e.parts) {
        part.owner = &e;
        part.box = part.shape.Box(e.xf);
        part.proxy = tree.CreateProxy(part.box, &part);
        part.fat = tree.GetFatAABB(part.proxy);
    }
    proxies[static_cast<std::size_t>(e.layer)] += static_cast<int>(e.parts.size());
    ++changes[static_cast<std::size_t>(e.layer)];
    e.built = true;
    e.fresh = true;
    e.trigger = c.IsTrigger();
    if (!c.IsTrigger()) CreateFixtures(e);
}

bool PhysicsWorld::Reshape(ColliderEntry& e, const Pose2D& pose) {
    // A swimmer turning about its vertical axis changes outline every frame of the turn; its
    // shapes are redrawn from the description kept at the build (only a size setter changes
    // that, and it asks for a build), and its leaves stay while they still hold the outline.
    if (!e.built || !e.trigger || e.layer != e.node->Layer()) return false;
    if (!ReshapeInPlace(e.pieces, e.offset, pose.shape, {e.parts.begin(), e.parts.end()})) return false;
    const b2Vec2 moved = pose.xf.p - e.xf.p;
    e.builtShape = pose.shape;
    e.xf = pose.xf;
    e.fresh = true;  // as if built anew: no sweep from the old outline
    Refit(e, moved);
    return true;
}

void PhysicsWorld::Refit(ColliderEntry& e, b2Vec2 moved) {
    b2DynamicTree& tree = trees[static_cast<std::size_t>(e.layer)];
    // A swimmer keeps its heading for a while: its leaf reaches far ahead of it and is put back
    // in the tree only once the shape leaves it, every few dozen frames instead of every few.
    const b2Vec2 ahead = LeadFrames * moved;
    const float room = (settings.IgnoredBy(e.layer) >> e.layer & 1u) != 0 ? Sway : 0;
    for (ShapeProxy& part : e.parts) {
        part.box = part.shape.Box(e.xf);
        if (!part.fat.Contains(part.box)) {
            const b2Vec2 sway{room, room};
            tree.MoveProxy(part.proxy, {part.box.lowerBound - sway, part.box.upperBound + sway}, ahead);
            part.fat = tree.GetFatAABB(part.proxy);
            ++changes[static_cast<std::size_t>(e.layer)];
        }
    }
}

void PhysicsWorld::Teardown(ColliderEntry& e) {
    b2DynamicTree& tree = trees[static_cast<std::size_t>(e.layer)];
    for (ShapeProxy& part : e.parts) {
        tree.DestroyProxy(part.proxy);
        --proxies[static_cast<std::size_t>(e.layer)];
    }
    if (!e.parts.empty()) ++changes[static_cast<std::size_t>(e.layer)];
    e.parts.clear();
    e.built = false;
    e.nearCount = -1;
    e.nearLayers = 0;  // looked up anew once built again
    DestroyFixtures(e);
}

void PhysicsWorld::MoveToLayer(ColliderEntry& e, int layer) {
    b2DynamicTree& from = trees[static_cast<std::size_t>(e.layer)];
    b2DynamicTree& to = trees[static_cast<std::size_t>(layer)];
    for (ShapeProxy& part : e.parts) {
        from.DestroyProxy(part.proxy);
        part.proxy = to.CreateProxy(part.box, &part);
        part.fat = to.GetFatAABB(part.proxy);
    }
    const int count = static_cast<int>(e.parts.size());
    proxies[static_cast<std::size_t>(e.layer)] -= count;
    proxies[static_cast<std::size_t>(layer)] += count;
    ++changes[static_cast<std::size_t>(e.layer)];
    ++changes[static_cast<std::size_t>(layer)];
    e.layer = layer;
    e.relayered = true;
}

std::uint32_t PhysicsWorld::Populated(std::uint32_t mask) const {
    std::uint32_t out = 0;
    for (std::size_t l = 0; l < proxies.size(); ++l)
        if (proxies[l] > 0) out |= 1u << l;
    return out & mask;
}

void PhysicsWorld::CreateFixtures(ColliderEntry& e) {
    if (!bodies) bodies = std::make_unique<b2World>(b2Vec2{settings.gravity.x, settings.gravity.y});
    b2Body* body = nullptr;
    if (e.attached && e.attached->body && &e.attached->GetNode() == &e.collider->GetNode()) {
        body = e.attached->body;
    } else {
        b2BodyDef def;
        def.type = e.attached ? b2_kinematicBody : b2_staticBody;  // a body on a parent carries it
        def.position = e.xf.p;
        def.angle = e.xf.q.GetAngle();
        e.ownBody = body = bodies->CreateBody(&def);
    }
    for (ShapeProxy& part : e.parts) {
        b2FixtureDef def;
        b2PolygonShape skinned;
        if (part.shape->GetType() == b2Shape::e_polygon) {
            skinned = *static_cast<const b2PolygonShape*>(part.shape.get());
            skinned.m_radius = b2_polygonRadius;  // Box2D's solver wants its skin
            def.shape = &skinned;
        } else {
            def.shape = part.shape.get();
        }
        def.density = 1;
        def.friction = 0.4f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
        e.fixtures.push_back(body->CreateFixture(&def));
    }
    e.fixtureBody = body;
    EnsureMass(*body);
    solidsMoved = true;
}

void PhysicsWorld::DestroyFixtures(ColliderEntry& e) {
    if (e.fixtureBody && e.fixtureBody != e.ownBody) {
        for (b2Fixture* f : e.fixtures) e.fixtureBody->DestroyFixture(f);
        EnsureMass(*e.fixtureBody);
    }
    e.fixtures.clear();
    e.fixtureBody = nullptr;
    if (e.ownBody) bodies->DestroyBody(e.ownBody);
    e.ownBody = nullptr;
}

void PhysicsWorld::SimulateBodies(float dt) {
    bodies->SetGravity({settings.gravity.x, settings.gravity.y});
    // A node placed by hand since the last step carries its body along (a teleport).
    std::vector<float> anglesBefore(rigidbodies.size());
    for (std::size_t i = 0; i < rigidbodies.size(); ++i) {
        Rigidbody2D& rb = *rigidbodies[i];
        const Pose2D pose = PoseOf(rb.GetNode().LocalToWorld());
        const b2Transform& now = rb.body->GetTransform();
        const float tolerance = 1e-5f * (1 + std::fabs(now.p.x) + std::fabs(now.p.y));
        const float turn = std::remainder(pose.xf.q.GetAngle() - now.q.GetAngle(), 2 * b2_pi);
        if (b2Distance(pose.xf.p, now.p) > tolerance || std::fabs(turn) > 1e-4f)
            rb.body->SetTransform(pose.xf.p, pose.xf.q.GetAngle());
        anglesBefore[i] = rb.body->GetAngle();
    }
    const int steps = dt > 0 ? std::max(1, static_cast<int>(std::ceil(dt * 30))) : 1;
    for (int i = 0; i < steps; ++i) bodies->Step(dt / static_cast<float>(steps), 8, 3);
    for (std::size_t i = 0; i < rigidbodies.size(); ++i) {
        Rigidbody2D& rb = *rigidbodies[i];
        if (rb.bodyType != RigidbodyType2D::Dynamic) continue;
        Node& node = rb.GetNode();
        const b2Vec2 p = rb.body->GetPosition();
        node.SetPosition({p.x, p.y, node.Position().z});
        const float turned = rb.body->GetAngle() - anglesBefore[i];
        if (turned != 0) {
            // A mirrored node turns the other way for the same change of its angle.
            const float sign = PoseOf(node.LocalToWorld()).shape.Det() < 0 ? -1.f : 1.f;
            Vec3 e = node.LocalEulerAngles();
            e.z += sign * turned * Rad2Deg;
            node.SetLocalEulerAngles(e);
        }
    }
}

void PhysicsWorld::Step(float dt) {
    // Without a dynamic body nothing in Box2D moves a node: kinematic and static bodies only
    // follow theirs, and are put in place again before the first step that has a dynamic body.
    const bool simulate = bodies && dynamicBodies > 0;
    if (simulate) {
        SyncAll();
        SimulateBodies(dt);
    }
    ++stepNumber;
    FindTouchingPairs();
    if (simulate) {
        solidsMoved = false;
    } else if (bodies && solidsMoved) {
        bodies->Step(0, 1, 1);  // flushes Box2D's moved-proxy buffer of moved solid shapes
        solidsMoved = false;
    }
    contacts.BeginStep();
    TestCandidates();
    contacts.EndStep(stepNumber);
    endedStep = stepNumber;  // this step's placements are now the ones to sweep from
    contacts.Dispatch();
}

int PhysicsWorld::Crowd() const {
    int crowd = -1;
    std::size_t most = 0;
    for (std::size_t l = 0; l < moves.size(); ++l)
        if (moves[l].size() > most && (settings.IgnoredBy(static_cast<int>(l)) >> l & 1u) != 0) {
            most = moves[l].size();
            crowd = static_cast<int>(l);
        }
    return crowd;
}

void PhysicsWorld::FindTouchingPairs() {
    // Gather candidate pairs first, then test each once, however many sides or parts found it.
    candidates.clear();
    // A crowd that ignores itself looks only into other layers' trees: with those synced first,
    // each of its shapes finds its pairs right after its own sync, while its entry is at hand.
    const int crowd = Crowd();
    const std::uint32_t others = crowd < 0 ? ~0u : ~(1u << crowd);
    SyncLayers(others);
    if (crowd >= 0) {
        bodyParent = nullptr;
        std::vector<int>& list = moves[static_cast<std::size_t>(crowd)];
        const std::uint32_t populated = Populated(~0u);
        for (std::size_t i = 0; i < list.size(); ++i) {
            PrefetchAhead(list, i);
            ColliderEntry* e = Listed(list[i], &ColliderEntry::queued);
            if (!e) continue;
            e->queued = false;
            Sync(*e);
            if (e->inStep) continue;  // synced before in this step: found with those below
            FindPairsOf(*e, populated);
        }
        list.clear();
    }
    // Only the shapes synced since the last step can have moved.
    const std::uint32_t populated = Populated(~0u);
    for (std::size_t i = 0; i < synced.size(); ++i) {
        PrefetchAhead(synced, i);
        if (ColliderEntry* e = Listed(synced[i], &ColliderEntry::inStep)) {
            e->inStep = false;
            FindPairsOf(*e, populated);
        }
    }
    synced.clear();
}

void PhysicsWorld::FindPairsOf(ColliderEntry& e, std::uint32_t populated) {
    struct Query {
        const b2DynamicTree* tree;
        std::vector<Candidate>* candidates;
        ColliderEntry* self;
        // Every leaf belongs to a built entry, and after the sync a built entry takes part.
        bool QueryCallback(int32 id) {
            ColliderEntry* other = static_cast<ShapeProxy*>(tree->GetUserData(id))->owner;
            if (other == self) return true;
            if (self->kind == RigidbodyType2D::Static && other->kind == RigidbodyType2D::Static) return true;
            if (!self->trigger && !other->trigger) return true;
            if (self->node == other->node) return true;
            if (self->attached && self->attached == other->attached) return true;
            // The older shape first, so a pair is tested the same way whichever side found it.
            if (self->serial < other->serial)
                candidates->push_back({TriggerContacts::Key(*self, *other), self, other});
            else
                candidates->push_back({TriggerContacts::Key(*self, *other), other, self});
            return true;
        }
    };
    e.lastStep = stepNumber;
    if (!(e.fresh || e.relayered || (e.built && !SamePlace(e.xf, e.stepXf)))) return;
    e.movedStep = stepNumber;
    if (!e.built) return;
    // Layers this one ignores are never walked.
    const std::uint32_t layers = populated & ~settings.IgnoredBy(e.layer);
    if (layers == 0) return;
    const bool sweep = e.continuous && !e.fresh;
    queryBoxes.clear();
    for (ShapeProxy& part : e.parts) {
        b2AABB box = part.box;
        if (sweep) {
            // Where it was at the last step, turned as it is now: the same box moved back.
            // Every leaf reaches a margin beyond its shape, so rounding here changes no pair.
            const b2Vec2 back = e.stepXf.p - e.xf.p;
            box.Combine({box.lowerBound + back, box.upperBound + back});
        }
        queryBoxes.push_back(box);
    }
    if (Near(e, layers, queryBoxes)) {
        // The same leaves a walk of the trees would meet, without the walk.
        for (const b2AABB& box : queryBoxes)
            for (int i = 0; i < e.nearCount; ++i) {
                const uint32_t leaf = e.near[static_cast<std::size_t>(i)];
                const b2DynamicTree& tree = trees[leaf >> 24];
                const auto id = static_cast<int32>(leaf & 0xFFFFFFu);
                Query q{&tree, &candidates, &e};
                if (b2TestOverlap(tree.GetFatAABB(id), box)) q.QueryCallback(id);
            }
        return;
    }
    for (const b2AABB& box : queryBoxes)
        for (std::uint32_t rest = layers; rest != 0; rest &= rest - 1) {
            b2DynamicTree& tree = trees[static_cast<std::size_t>(std::countr_zero(rest))];
            Query q{&tree, &candidates, &e};
            tree.Query(&q, box);
        }
}

void PhysicsWorld::TestCandidates() {
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& x, const Candidate& y) { return x.key < y.key; });
    uint64_t last = 0;
    for (const Candidate& c : candidates) {
        if (c.key == last) continue;
        last = c.key;
        if (const Touch touch = Touching(*c.a, *c.b); touch != Touch::None)
            contacts.Touch(*c.a, *c.b, touch == Touch::Swept);
    }
}

uint64_t PhysicsWorld::Stamp(std::uint32_t layers) const {
    uint64_t sum = 0;
    for (std::uint32_t rest = layers; rest != 0; rest &= rest - 1)
        sum += changes[static_cast<std::size_t>(std::countr_zero(rest))];
    return sum;
}

bool PhysicsWorld::Near(ColliderEntry& e, std::uint32_t layers, const std::vector<b2AABB>& boxes) {
    const uint64_t stamp = Stamp(layers);
    auto inside = [&e](const b2AABB& box) { return e.nearReach.Contains(box); };
    if (e.nearLayers == layers && std::all_of(boxes.begin(), boxes.end(), inside)) {
        // Too many to keep last time: the trees are walked until the shape leaves its reach.
        if (e.nearCount < 0) return false;
        if (e.nearStamp == stamp) return true;
    }
    // The reach takes in the shape's own leaves, which it fills until it leaves one of them.
    b2AABB reach = boxes.front();
    for (const b2AABB& box : boxes) reach.Combine(box);
    for (const ShapeProxy& part : e.parts) reach.Combine(part.fat);
    struct Look {
        ColliderEntry* e;
        uint32_t layer;
        bool QueryCallback(int32 id) {
            if (e->nearCount == ColliderEntry::NearCapacity || static_cast<uint32_t>(id) > 0xFFFFFFu) {
                e->nearCount = -1;  // too many to keep: the trees are walked instead
                return false;
            }
            e->near[static_cast<std::size_t>(e->nearCount++)] = layer << 24 | static_cast<uint32_t>(id);
            return true;
        }
    };
    e.nearCount = 0;
    for (std::uint32_t rest = layers; rest != 0 && e.nearCount >= 0; rest &= rest - 1) {
        const auto layer = static_cast<uint32_t>(std::countr_zero(rest));
        Look look{&e, layer};
        trees[layer].Query(&look, reach);
    }
    e.nearLayers = layers;
    e.nearStamp = stamp;
    e.nearReach = reach;
    return e.nearCount >= 0;
}

PhysicsWorld::Touch PhysicsWorld::Touching(const ColliderEntry& a, const ColliderEntry& b) const {
    for (const ShapeProxy& pa : a.parts)
        for (const ShapeProxy& pb : b.parts)
            if (!Apart(pa.box, pb.box) && b2TestOverlap(pa.shape.get(), 0, pb.shape.get(), 0, a.xf, b.xf))
                return Touch::Overlap;
    if (!(a.continuous || b.continuous) || Fresh(a) || Fresh(b)) return Touch::None;
    // Sweep: `a` moves by the relative motion while `b` holds still at its earlier place.
    const b2Vec2 relative = (a.xf.p - StepXf(a).p) - (b.xf.p - StepXf(b).p);
    if (relative.Length() < 0.5f * std::min(Thinnest(a), Thinnest(b))) return Touch::None;  // cannot jump over
    const b2Transform aStart(StepXf(a).p, a.xf.q), bStart(StepXf(b).p, b.xf.q);
    for (const ShapeProxy& pa : a.parts)
        for (const ShapeProxy& pb : b.parts) {
            b2ShapeCastInput in;
            in.proxyA.Set(pb.shape.get(), 0);
            in.proxyB.Set(pa.shape.get(), 0);
            in.transformA = bStart;
            in.transformB = aStart;
            in.translationB = relative;
            b2ShapeCastOutput out;
            if (b2ShapeCast(&out, &in)) return Touch::Swept;
        }
    return Touch::None;
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    const Vec2 dir = direction.Normalized();
    if (dir == Vec2{} || !(distance > 0)) return {};
    SyncLayers(static_cast<std::uint32_t>(layerMask));
    struct Cast {
        const b2DynamicTree* tree = nullptr;
        int mask;
        b2Vec2 origin;
        const ShapeProxy* best = nullptr;
        float fraction = 2;
        b2Vec2 normal{0, 0};
        bool Better(float f, const ColliderEntry& e) const {
            return f < fraction || (f == fraction && best && e.serial < best->owner->serial);
        }
        float RayCastCallback(const b2RayCastInput& input, int32 id) {
            const auto* part = static_cast<const ShapeProxy*>(tree->GetUserData(id));
            const ColliderEntry& e = *part->owner;
            if (!Participating(e) || !InMask(e.collider->GetNode().Layer(), mask)) return input.maxFraction;
            if (part->shape->TestPoint(e.xf, origin)) {
                if (Better(0, e)) {
                    best = part;
                    fraction = 0;
                    normal = -(input.p2 - input.p1);
                    normal.Normalize();
                }
                // Nothing is nearer; only other shapes around the origin are still looked at.
                return std::numeric_limits<float>::min();
            }
            b2RayCastOutput out;
            if (!part->shape->RayCast(&out, input, e.xf, 0)) return input.maxFraction;
            if (Better(out.fraction, e)) {
                best = part;
                fraction = out.fraction;
                normal = out.normal;
            }
            return out.fraction;
        }
    };
    b2RayCastInput input;
    input.p1 = ToB2(origin);
    input.p2 = ToB2(origin + dir * distance);
    Cast cast{.mask = layerMask, .origin = input.p1};
    const std::uint32_t layers = Populated(static_cast<std::uint32_t>(layerMask));
    for (std::size_t l = 0; l < trees.size(); ++l) {
        if (!(layers >> l & 1u)) continue;
        input.maxFraction = cast.fraction == 0 ? std::numeric_limits<float>::min() : std::min(cast.fraction, 1.0f);
        cast.tree = &trees[l];
        trees[l].RayCast(&cast, input);
    }
    if (!cast.best) return {};
    RaycastHit2D hit;
    hit.collider = cast.best->owner->collider;
    hit.node = &hit.collider->GetNode();
    hit.distance = cast.fraction * distance;
    hit.point = origin + dir * hit.distance;
    hit.normal = FromB2(cast.normal);
    return hit;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) {
    SyncLayers(static_cast<std::uint32_t>(layerMask));
    struct Probe {
        const b2DynamicTree* tree = nullptr;
        int mask;
        b2Vec2 point;
        const ColliderEntry* best = nullptr;
        float bestZ = 0;
        bool QueryCallback(int32 id) {
            const auto* part = static_cast<const ShapeProxy*>(tree->GetUserData(id));
            const ColliderEntry& e = *part->owner;
            if (!Participating(e) || !InMask(e.collider->GetNode().Layer(), mask)) return true;
            if (!part->shape->TestPoint(e.xf, point)) return true;
            const float z = e.collider->GetNode().Position().z;
            if (!best || z < bestZ || (z == bestZ && e.serial > best->serial)) {
                best = &e;
                bestZ = z;
            }
            return true;
        }
    };
    Probe probe{.mask = layerMask, .point = ToB2(point)};
    b2AABB box;
    box.lowerBound = box.upperBound = probe.point;
    const std::uint32_t layers = Populated(static_cast<std::uint32_t>(layerMask));
    for (std::size_t l = 0; l < trees.size(); ++l) {
        if (!(layers >> l & 1u)) continue;
        probe.tree = &trees[l];
        trees[l].Query(&probe, box);
    }
    return probe.best ? probe.best->collider : nullptr;
}

void PhysicsWorld::ForEachShape(
    const std::function<void(const b2Shape&, const b2Transform&, const Collider2D&)>& visit) const {
    for (const auto& e : entries)
        if (Participating(*e))
            for (const ShapeProxy& part : e->parts) visit(*part.shape, e->xf, *e->collider);
}

}  // namespace engine::detail
