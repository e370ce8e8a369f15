#pragma once
// A World for physics tests, with helpers that place shapes and record their contact calls.
#include <string>
#include <utility>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Writes "<own node>.<Enter|Stay|Exit>:<other node>" for every trigger call it receives.
class ContactLog : public engine::Component {
public:
    explicit ContactLog(std::vector<std::string>& journal) : journal(journal) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override { Write("Enter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Write("Stay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Write("Exit", other); }

private:
    void Write(const char* call, engine::Collider2D& other) {
        journal.push_back(GetNode().Name() + "." + call + ":" + other.GetNode().Name());
    }
    std::vector<std::string>& journal;
};

// How a test shape moves: no body (static), or a body of the given type.
enum class Moves { NoBody, Kinematic, Dynamic };

class PhysicsTest : public WorldTest {
protected:
    // A trigger box of `size` at `pos`, logging its calls into `journal`.
    engine::Node& Box(const std::string& name, engine::Vec2 pos, engine::Vec2 size = {1, 1},
                      Moves moves = Moves::Kinematic, bool trigger = true) {
        engine::Node& n = world.CreateNode(name);
        n.SetPosition({pos.x, pos.y, 0});
        AddBody(n, moves);
        auto& box = n.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        n.AddComponent<ContactLog>(journal);
        return n;
    }
    engine::Node& Circle(const std::string& name, engine::Vec2 pos, float radius, Moves moves = Moves::Kinematic) {
        engine::Node& n = world.CreateNode(name);
        n.SetPosition({pos.x, pos.y, 0});
        AddBody(n, moves);
        auto& circle = n.AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(radius);
        circle.SetIsTrigger(true);
        n.AddComponent<ContactLog>(journal);
        return n;
    }
    static void AddBody(engine::Node& n, Moves moves) {
        if (moves == Moves::NoBody) return;
        auto& body = n.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(moves == Moves::Dynamic ? engine::RigidbodyType2D::Dynamic
                                                 : engine::RigidbodyType2D::Kinematic);
        body.SetGravityScale(0);
    }
    // The journal since the last call, then emptied.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};
