#include "engine/app/DemoScene.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class Heartbeat : public Component {
public:
    void Start() override { StartCoroutine(Beat()); }

private:
    Routine Beat() {
        for (int n = 1;; ++n) {
            co_await WaitForSeconds{1.0f};
            Log::Info("demo heartbeat {}", n);
        }
    }
};

class Orbit : public Component {
public:
    void Update() override {
        const float t = static_cast<float>(Time::TimeSinceStart());
        GetNode().SetLocalPosition({4.0f * std::cos(t), 2.0f * std::sin(2.0f * t), 0});
        GetNode().SetLocalEulerAngles({0, 0, t * 90.0f});
    }
};

}  // namespace

void BuildDemoScene(Scene& scene) {
    Node& root = scene.CreateRoot("Demo");
    root.AddComponent<Heartbeat>();
    Node& mover = root.CreateChild("Mover");
    mover.AddComponent<Orbit>();
}

}  // namespace engine
