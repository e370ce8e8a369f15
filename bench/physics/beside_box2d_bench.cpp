// The engine's physics beside raw Box2D for the same content: N sensor circles moved by
// transform each frame, sleeping off, one step a frame, contacts counted. Raw Box2D reports
// sensor contacts only when a body is dynamic, so its circles are dynamic bodies with no gravity;
// the engine's are kinematic bodies, as the game's swimmers are. The two worlds run alternately,
// frame by frame, in one process, so both see the same machine load; each frame is timed in
// thread CPU time. Counters: microseconds a frame of each, their ratio, and the contacts each
// began (the same content must really be simulated).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr float Radius = 0.5f;

double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

float Lcg(unsigned& s) {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
}

// Where every circle is: swimming along x between the column's sides with a small wobble, the
// column as deep as it needs to be for the density of the fishing water.
struct School {
    struct Swimmer {
        float x, y, speed, phase;
    };
    std::vector<Swimmer> swimmers;

    explicit School(int count) {
        unsigned seed = 7;
        const float depth = static_cast<float>(count) / 3;
        for (int i = 0; i < count; ++i) {
            Swimmer s{Lcg(seed) * 50 - 25, -Lcg(seed) * depth, 0, 0};
            s.speed = (1.6f + Lcg(seed) * 6) * (Lcg(seed) < 0.5f ? -1.f : 1.f);
            s.phase = Lcg(seed) * 6;
            swimmers.push_back(s);
        }
    }
    void Advance() {
        for (Swimmer& s : swimmers) {
            s.x += s.speed / 60;
            if (std::fabs(s.x) > 25) s.speed = -s.speed;
            s.phase += 1.0f / 60;
            s.y += std::sin(s.phase) * 0.5f / 60;
        }
    }
};

struct Counter : Component {
    int* begun = nullptr;
    void OnTriggerEnter2D(Collider2D&) override { ++*begun; }
};

class EngineSide {
public:
    explicit EngineSide(const School& school) {
        world.RegisterScene("Bench", [this, &school](Scene& s) {
            for (const auto& f : school.swimmers) {
                Node& n = s.CreateRoot("circle");
                n.SetLocalPosition({f.x, f.y, 0});
                n.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
                auto& circle = n.AddComponent<CircleCollider2D>();
                circle.SetRadius(Radius);
                circle.SetIsTrigger(true);
                n.AddComponent<Counter>().begun = &enters;
                nodes.push_back(&n);
            }
        });
        world.LoadScene(0);
    }
    void Frame(const School& school) {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            nodes[i]->SetLocalPosition({school.swimmers[i].x, school.swimmers[i].y, 0});
        world.Step(1.0f / 60);
    }
    int Begun() const { return enters / 2; }  // both sides of a pair hear of it

private:
    World world;
    std::vector<Node*> nodes;
    int enters = 0;
};

class RawSide : public b2ContactListener {
public:
    explicit RawSide(const School& school) : world(b2Vec2(0, 0)) {
        world.SetAllowSleeping(false);
        world.SetContactListener(this);
        b2CircleShape circle;
        circle.m_radius = Radius;
        for (const auto& f : school.swimmers) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.gravityScale = 0;
            def.position.Set(f.x, f.y);
            b2Body* body = world.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.isSensor = true;
            body->CreateFixture(&fixture);
            bodies.push_back(body);
        }
    }
    void Frame(const School& school) {
        for (std::size_t i = 0; i < bodies.size(); ++i)
            bodies[i]->SetTransform({school.swimmers[i].x, school.swimmers[i].y}, 0);
        world.Step(1.0f / 60, 8, 3);
    }
    void BeginContact(b2Contact*) override { ++begun; }
    int Begun() const { return begun; }

private:
    b2World world;
    std::vector<b2Body*> bodies;
    int begun = 0;
};

void BM_SensorCirclesBesideBox2D(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    School school(count);
    EngineSide engineSide(school);
    RawSide rawSide(school);
    engineSide.Frame(school);
    rawSide.Frame(school);
    const int enginePairsBefore = engineSide.Begun(), rawPairsBefore = rawSide.Begun();
    double engineMicros = 0, rawMicros = 0;
    for (auto _ : state) {
        school.Advance();
        const double t0 = ThreadMicros();
        engineSide.Frame(school);
        const double t1 = ThreadMicros();
        rawSide.Frame(school);
        const double t2 = ThreadMicros();
        engineMicros += t1 - t0;
        rawMicros += t2 - t1;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineMicros / frames;
    state.counters["box2d_us"] = rawMicros / frames;
    state.counters["ratio"] = engineMicros / rawMicros;
    state.counters["engine_begun"] = engineSide.Begun() - enginePairsBefore;
    state.counters["box2d_begun"] = rawSide.Begun() - rawPairsBefore;
}
BENCHMARK(BM_SensorCirclesBesideBox2D)->ArgName("circles")->Arg(600)->Arg(2400)->Unit(benchmark::kMicrosecond);

}  // namespace
