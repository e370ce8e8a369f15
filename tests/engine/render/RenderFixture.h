#pragma once
// A headless renderer over a world with one empty scene, a camera looking at the origin, and
// helpers to make plain-coloured sprites and to read back pixels of a real screenshot.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <memory>
#include <string>

#include "core/WorldFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/TempFolder.h"

using Rgb = std::array<int, 3>;

class RenderTest : public WorldTest {
protected:
    static constexpr int Width = 320, Height = 180;

    void SetUp() override {
        WorldTest::SetUp();
        std::string error;
        ASSERT_TRUE(renderer.Init({.headless = true, .width = Width, .height = Height, .title = "test"}, error))
            << error;
        auto& node = world.CreateNode("Camera");
        camera = &node.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);  // 10 units tall: 18 pixels per unit
        camera->SetBackgroundColor(engine::Color::Hex(0x0000FF));
    }

    /// A sprite of one colour, `w` x `h` texture pixels at 18 pixels per unit (1:1 on screen).
    static std::shared_ptr<engine::Sprite> Solid(engine::Color c, int w = 36, int h = 36) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)));
        return engine::Sprite::FromTexture(engine::Texture::FromSurface(s, "solid"), 18.0f);
    }

    engine::SpriteRenderer& AddSprite(const std::string& name, engine::Color c, engine::Vec3 at = {}) {
        auto& node = world.CreateNode(name);
        node.SetPosition(at);
        auto& r = node.AddComponent<engine::SpriteRenderer>();
        r.SetSprite(Solid(c));
        return r;
    }

    /// Takes a real PNG screenshot and keeps it for Pixel().
    void Shot() {
        const std::string file = (folder / "shot.png").string();
        std::string error;
        ASSERT_TRUE(renderer.Screenshot(file, error)) << error;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        shot.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }

    Rgb Pixel(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    static Uint8 Byte(float v) { return static_cast<Uint8>(engine::Clamp01(v) * 255.0f + 0.5f); }

    TempFolder folder;
    engine::Renderer renderer;
    engine::Camera* camera = nullptr;
    struct FreeSurface {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, FreeSurface> shot;
};

inline constexpr Rgb Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};
