/*
 * Builds a camera and one moving node in the given scene. The components do their setup in Start:
 * one launches an endless logging coroutine, the other starts two endless tweens, so neither needs
 * per-frame code of its own.
 */
#include "engine/app/DemoScene.h"

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class Heartbeat : public Component {
public:
    void Start() override { StartCoroutine(Beat()); }

private:
    Routine Beat() {
        // The wait comes before the log, so message 1 appears a second after the start.
        for (int n = 1;; ++n) {
            co_await WaitForSeconds{1.0f};
            Log::Info("demo heartbeat {}", n);
        }
    }
};

// Travels a closed figure-eight forever and spins slowly while doing so.
class Wanderer : public Component {
public:
    void Start() override {
        std::vector<Vec3> points;
        // Seventeen points: i = 16 is a full turn and lands back on the point of i = 0, (4, 0),
        // which closes the loop.
        for (int i = 0; i <= 16; ++i) {
            const float a = 2.0f * Pi * static_cast<float>(i) / 16.0f;
            points.push_back({4.0f * std::cos(a), 2.0f * std::sin(2.0f * a), 0});
        }
        // Linear easing on both six-second tweens keeps the pace even across the joint between
        // loops, with one turn per lap.
        Tweens::Path(GetNode(), points, 6.0f, Space::Local).SetEase(Ease::Linear).SetLoops(-1);
        Tweens::Rotate(GetNode(), {0, 0, 360}, 6.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
    }
};

}  // namespace

void BuildDemoScene(Scene& scene) {
    Node& cameraNode = scene.CreateRoot("Main Camera");
    cameraNode.AddComponent<Camera>().SetBackgroundColor(Color::Hex(0x2EC4B6));
    Node& root = scene.CreateRoot("Demo");
    root.AddComponent<Heartbeat>();
    Node& mover = root.CreateChild("Mover");
    mover.AddComponent<Wanderer>();
    // Any generated picture will do; without assets the loop still runs, drawing nothing.
    mover.AddComponent<SpriteRenderer>().SetSprite(Resources::Load<Sprite>("Image/effect/bubble"));
}

}  // namespace engine
