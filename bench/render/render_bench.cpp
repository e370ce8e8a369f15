// Cost of one 1280x720 frame of a busy scene: 400 rotated and mirrored sprites, 50 labels (30 in
// the world, 20 widget texts) and 30 widget panels. BM_EngineFrame draws it through the engine
// (cameras, sorting, transforms, passes); BM_RawSdlFrame issues the same SDL calls from a
// precomputed list on the same renderer, the floor the engine is measured against. Before timing,
// both frames are read back and compared: a pixel that differs by more than one step in a channel
// (beyond a few rotated-edge pixels on a GPU) fails the benchmark, so the engine really draws the
// same content.
// Software renderer: SDL_VIDEODRIVER=dummy. OpenGL: a display, SDL_VIDEODRIVER=x11 and
// SDL_RENDER_DRIVER=opengl.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextureDraw.h"
#include "engine/render/WorldText.h"

using namespace engine;

namespace {

constexpr int Width = 1280, Height = 720;
constexpr float HalfHeight = 8.0f;
constexpr float Scale = Height / (2 * HalfHeight);  // pixels per world unit

// A soft-edged ellipse, like a creature picture with transparent surroundings.
std::shared_ptr<Texture> Blob(int w, int h, Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            const float shade = 1.0f - 0.4f * (x / float(w));
            p[0] = Uint8(c.r * shade * 255), p[1] = Uint8(c.g * shade * 255), p[2] = Uint8(c.b * shade * 255);
            p[3] = Uint8(Clamp01((1.0f - d) * 8.0f) * 255);
        }
    return Texture::FromSurface(s, "blob");
}

// A channel as the engine rounds it.
Uint8 Byte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

struct Quad {
    Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    float angle;
    SDL_RendererFlip flip;
    Color tint;
};

struct BenchScene {
    World world;
    Renderer renderer;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Quad> floor;  // drawing order
    Color background = Color::Hex(0x2EC4B6);
    bool ok = false;

    BenchScene() {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const bool headless = driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen");
        std::string error;
        if (!renderer.Init({.headless = headless, .width = Width, .height = Height, .title = "bench"}, error)) return;
        world.RegisterScene("Bench", [](engine::Scene&) {});
        world.LoadScene(0);
        auto& cam = world.CreateNode("Camera").AddComponent<Camera>();
        cam.SetOrthographicSize(HalfHeight);
        cam.SetBackgroundColor(background);

        std::mt19937 rng(7);
        std::uniform_real_distribution<float> u(0, 1);
        for (int i = 0; i < 8; ++i) textures.push_back(Blob(64 + 16 * i, 48 + 8 * i, Color{u(rng), u(rng), u(rng), 1}));

        // Sprites, lowest order first so the floor list is in drawing order.
        for (int i = 0; i < 400; ++i) {
            auto& tex = textures[static_cast<std::size_t>(i) % textures.size()];
            const Vec2 at{(u(rng) - 0.5f) * 2 * HalfHeight * Width / Height, (u(rng) - 0.5f) * 2 * HalfHeight};
            const float size = 0.6f + 1.6f * u(rng);  // scale of a 100 px-per-unit picture
            const float angle = u(rng) * 360;
            const bool mirror = i % 3 == 0, flip = i % 3 == 1;
            const Color tint{0.6f + 0.4f * u(rng), 0.6f + 0.4f * u(rng), 1, 0.7f + 0.3f * u(rng)};
            auto& node = world.CreateNode("s");
            node.SetPosition(Vec3(at));
            node.SetLocalEulerAngles({0, 0, angle});
            node.SetLocalScale({mirror ? -size : size, size, 1});
            auto& r = node.AddComponent<SpriteRenderer>();
            r.SetSprite(Sprite::FromTexture(tex));
            r.SetFlipX(flip);
            r.SetColor(tint);
            r.SetSortingOrder(i);
            const float w = tex->Width() / 100.0f * size * Scale, h = tex->Height() / 100.0f * size * Scale;
            const Vec2 c{Width / 2.0f + at.x * Scale, Height / 2.0f - at.y * Scale};
            // A mirrored node is drawn as the same rotation with a horizontal flip.
            floor.push_back({tex.get(),
                             {0, 0, tex->Width(), tex->Height()},
                             {c.x - w / 2, c.y - h / 2, w, h},
                             -angle,
                             (mirror != flip) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                             tint});
        }
        // World labels above the sprites.
        const TextStyle worldStyle{.size = 28, .outline = 2};
        for (int i = 0; i < 30; ++i) {
            const std::string text = "价格 <color=#F5D62E>" + std::to_string(100 + i * 7) + "</color>";
            const Vec2 at{-12.0f + (i % 10) * 2.6f, -5.0f + (i / 10) * 5.0f};
            auto& node = world.CreateNode("label");
            node.SetPosition(Vec3(at));
            auto& label = node.AddComponent<WorldText>();
            label.SetStyle(worldStyle);
            label.SetText(text);
            label.SetSortingOrder(1000);
            auto block = TextEngine::Get().Render(text, worldStyle);
            const float w = block->Width() / 100.0f * Scale, h = block->Height() / 100.0f * Scale;
            const Vec2 c{Width / 2.0f + at.x * Scale, Height / 2.0f - at.y * Scale};
            textures.push_back(block);
            floor.push_back({block.get(),
                             {0, 0, block->Width(), block->Height()},
                             {c.x - w / 2, c.y - h / 2, w, h},
                             0,
                             SDL_FLIP_NONE,
                             Color::White()});
        }
        // Widget panels and their texts in the UI pass.
        auto panel = Blob(128, 64, Color::Hex(0xFFF6E5));
        textures.push_back(panel);
        const TextStyle uiStyle{.size = 24, .color = Color::Hex(0x4A2C12)};
        struct Widget {
            Rect rect;
            std::string text;
        };
        auto widgets = std::make_shared<std::vector<Widget>>();
        for (int i = 0; i < 30; ++i) {
            const Rect rect{20.0f + (i % 6) * 205.0f, 20.0f + (i / 6) * 140.0f, 180, 90};
            widgets->push_back({rect, i < 20 ? "按钮 " + std::to_string(i) : ""});
            floor.push_back(
                {panel.get(), {0, 0, 128, 64}, {rect.x, rect.y, rect.w, rect.h}, 0, SDL_FLIP_NONE, Color::White()});
            if (i < 20) {
                auto block = TextEngine::Get().Render(widgets->back().text, uiStyle);
                textures.push_back(block);
                const float x = std::round(rect.x + (rect.w - block->Width()) * 0.5f);
                const float y = std::round(rect.y + (rect.h - block->Height()) * 0.5f);
                floor.push_back({block.get(),
                                 {0, 0, block->Width(), block->Height()},
                                 {x, y, float(block->Width()), float(block->Height())},
                                 0,
                                 SDL_FLIP_NONE,
                                 Color::White()});
            }
        }
        renderer.AddPass(Renderer::UiCanvasOrder, [panel, widgets, uiStyle](SDL_Renderer* sdl) {
            for (const auto& w : *widgets) {
                TextureQuad q;
                q.source = {0, 0, 128, 64};
                q.dest = w.rect;
                DrawTexture(sdl, *panel, q, Color::White());
                if (!w.text.empty()) TextEngine::Get().Draw(sdl, w.text, uiStyle, w.rect);
            }
        });
        ok = true;
    }

    // Waits for the renderer to finish the frame (reading one pixel forces it).
    void Sync() {
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer.Sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

    std::vector<Uint8> ReadFrame() {
        std::vector<Uint8> pixels(static_cast<std::size_t>(Width) * Height * 4);
        SDL_RenderReadPixels(renderer.Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), Width * 4);
        return pixels;
    }

    // Empty when the engine's frame and the floor's agree within a rounding step, but for a few
    // edge pixels: a GPU rasterises a rotated quad's edge from the engine's matrix and from SDL's
    // own rotation a hair apart. Any pixel far off, or more than a handful, is different content.
    std::string FrameDifference() {
        renderer.DrawFrame();
        const auto engineFrame = ReadFrame();
        DrawFloor();
        const auto floorFrame = ReadFrame();
        constexpr int RoundingStep = 1, EdgeStep = 16;
        const std::size_t edgeAllowance = engineFrame.size() / 100000;  // 0.001 % of the channels
        std::size_t edges = 0;
        for (std::size_t i = 0; i < engineFrame.size(); ++i) {
            const int step = std::abs(engineFrame[i] - floorFrame[i]);
            if (step <= RoundingStep) continue;
            if (step <= EdgeStep && ++edges <= edgeAllowance) continue;
            const std::size_t pixel = i / 4, at = pixel * 4;
            char text[200];
            std::snprintf(text, sizeof text, "pixel (%zu, %zu): engine %d,%d,%d,%d, floor %d,%d,%d,%d (%zu edge steps)",
                          pixel % Width, pixel / Width, engineFrame[at], engineFrame[at + 1], engineFrame[at + 2],
                          engineFrame[at + 3], floorFrame[at], floorFrame[at + 1], floorFrame[at + 2],
                          floorFrame[at + 3], edges);
            return text;
        }
        return {};
    }

    void DrawFloor() {
        SDL_Renderer* sdl = renderer.Sdl();
        SDL_SetRenderDrawColor(sdl, Byte(background.r), Byte(background.g), Byte(background.b), 255);
        SDL_RenderClear(sdl);
        for (const Quad& q : floor) {
            SDL_Texture* t = q.texture->Get();
            SDL_SetTextureColorMod(t, Byte(q.tint.r), Byte(q.tint.g), Byte(q.tint.b));
            SDL_SetTextureAlphaMod(t, Byte(q.tint.a));
            if (q.angle == 0 && q.flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(sdl, t, &q.src, &q.dst);
            else
                SDL_RenderCopyExF(sdl, t, &q.src, &q.dst, q.angle, nullptr, q.flip);
        }
    }
};

BenchScene& TheScene() {
    static BenchScene scene;
    return scene;
}

// False (and the benchmark failed) when the scene cannot open or the two frames differ.
bool Ready(benchmark::State& state, BenchScene& s) {
    if (!s.ok) {
        state.SkipWithError("renderer cannot open");
        return false;
    }
    static const std::string difference = s.FrameDifference();
    if (!difference.empty()) {
        static const std::string message = "the engine's frame differs from the floor's at " + difference;
        state.SkipWithError(message.c_str());
        return false;
    }
    return true;
}

void BM_EngineFrame(benchmark::State& state) {
    BenchScene& s = TheScene();
    if (!Ready(state, s)) return;
    for (auto _ : state) {
        s.renderer.DrawFrame();
        s.Sync();
    }
    state.SetLabel(s.renderer.DriverName());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_RawSdlFrame(benchmark::State& state) {
    BenchScene& s = TheScene();
    if (!Ready(state, s)) return;
    for (auto _ : state) {
        s.DrawFloor();
        s.Sync();
    }
    state.SetLabel(s.renderer.DriverName());
}
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMillisecond);

// Both frames alternately, so that load from other processes hits them alike; the counter
// "ratio" is the engine's time over the floor's.
void BM_EngineOverFloor(benchmark::State& state) {
    BenchScene& s = TheScene();
    if (!Ready(state, s)) return;
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        s.renderer.DrawFrame();
        s.Sync();
        const auto t1 = Clock::now();
        s.DrawFloor();
        s.Sync();
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        floorSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = floorSeconds > 0 ? engineSeconds / floorSeconds : 0;
    state.SetLabel(s.renderer.DriverName());
}
BENCHMARK(BM_EngineOverFloor)->Unit(benchmark::kMillisecond);

}  // namespace
