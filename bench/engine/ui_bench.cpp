// Pointer hit tests over a screen-sized widget tree and component lookups by base class, the
// per-frame costs of menus and of the pointer while a stroke drags across the world.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"

using namespace engine;

namespace {

// A HUD and a few screens of lists: `panels` panels of 12 rows, each row a picture, a label and
// a button; all but the first two panels hidden, as the game keeps its closed screens.
struct WidgetScreen {
    explicit WidgetScreen(int panels) {
        world.RegisterScene("Bench", [](Scene&) {});
        world.LoadScene(0);
        Screen::SetSize(1920, 1080);
        Node& canvas = world.CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        for (int p = 0; p < panels; ++p) {
            Node& panel = canvas.CreateChild("panel" + std::to_string(p));
            panel.AddComponent<RectTransform>().Place({0.1f + 0.2f * (p % 5), 0.5f}, {360, 900});
            panel.AddComponent<CanvasGroup>();
            panel.AddComponent<Image>();
            panel.AddComponent<VerticalLayout>();
            for (int r = 0; r < 12; ++r) {
                Node& row = panel.CreateChild("row");
                row.AddComponent<RectTransform>().SetSizeDelta({0, 64});
                row.AddComponent<Image>();
                row.AddComponent<Button>();
                Node& label = row.CreateChild("label");
                label.AddComponent<RectTransform>().Stretch(4);
                label.AddComponent<Text>().SetText("row");
                Node& icon = row.CreateChild("icon");
                icon.AddComponent<RectTransform>().Place({0, 0.5f}, {48, 48}, {8, 0});
                icon.AddComponent<Image>();
            }
            if (p >= 2) panel.SetActive(false);
        }
        stroke = &world.CreateNode("knife");
        world.Step(1.0f / 60);
    }
    World world;
    Node* stroke = nullptr;
};

// One pointer frame of a knife stroke: the knife (a world object) moves, then the event system
// and the world's pointer ask what lies under the pointer, `range(0)` times in all.
void BM_WidgetHitsWhileAWorldObjectMoves(benchmark::State& state) {
    WidgetScreen screen(10);
    const int hits = static_cast<int>(state.range(0));
    float x = 0;
    for (auto _ : state) {
        x = x > 1000 ? 0 : x + 1;
        screen.stroke->SetLocalPosition({x, 0, 0});
        for (int i = 0; i < hits; ++i) benchmark::DoNotOptimize(EventSystem::WidgetAt({1500, 540 + x * 0.1f}));
    }
    state.SetItemsProcessed(state.iterations() * hits);
}
BENCHMARK(BM_WidgetHitsWhileAWorldObjectMoves)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// A widget moves before every hit: nothing can be reused, the whole pass is paid each time.
void BM_WidgetHitAfterAWidgetMoves(benchmark::State& state) {
    WidgetScreen screen(10);
    Node* panel = screen.world.FindPath("Canvas/panel0");
    float y = 0;
    for (auto _ : state) {
        y = y > 100 ? 0 : y + 1;
        panel->SetLocalPosition({0, y, 0});
        benchmark::DoNotOptimize(EventSystem::WidgetAt({200, 540}));
    }
}
BENCHMARK(BM_WidgetHitAfterAWidgetMoves)->Unit(benchmark::kMicrosecond);

struct Ear : IPointerDownHandler {
    void OnPointerDown(const PointerEventData&) override {}
};
struct Part : Component {};
struct Listener : Component, Ear {};

// A node with eight components: looked up by an interface only the last one has, and by a
// class none has (the miss walks them all).
void BM_GetComponentByInterface(benchmark::State& state) {
    World world;
    world.RegisterScene("Bench", [](Scene&) {});
    world.LoadScene(0);
    Node& node = world.CreateNode("n");
    node.AddComponent<RectTransform>();
    node.AddComponent<Image>();
    node.AddComponent<CanvasGroup>();
    for (int i = 0; i < 4; ++i) node.AddComponent<Part>();
    node.AddComponent<Listener>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(node.GetComponent<IPointerDownHandler>());
        benchmark::DoNotOptimize(node.GetComponent<Text>());
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_GetComponentByInterface);

// Every button in a 10-panel screen, inactive panels included.
void BM_GetComponentsInChildren(benchmark::State& state) {
    WidgetScreen screen(10);
    Node* canvas = screen.world.FindPath("Canvas");
    std::size_t found = 0;
    for (auto _ : state) found = canvas->GetComponentsInChildren<Button>(true).size();
    if (found != 120) state.SkipWithError("the screen does not hold 120 buttons");
}
BENCHMARK(BM_GetComponentsInChildren)->Unit(benchmark::kMicrosecond);

}  // namespace
