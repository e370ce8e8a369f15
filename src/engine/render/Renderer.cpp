/*
 * Opens an SDL window and renderer, draws frames through them and saves a frame as PNG. Init
 * builds the state step by step and Close undoes whatever part of it exists, so Init, its failure
 * paths and the destructor share one teardown. DrawFrame sets the screen size, clears, draws the
 * cameras, runs the overlay passes and ends the text engine's frame, in that order. A windowed
 * frame reaches it through the world's render hook and is then presented; Screenshot calls it
 * directly and reads the pixels back.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/FileIO.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/Screen.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/render/detail/Device.h"

namespace engine {
namespace {

Renderer* current = nullptr;

// Clamps and rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and values above 1 stay at 255
// instead of wrapping.
Uint8 Byte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

// Encodes in memory first, then writes with every step checked: a full disk or a device such
// as /dev/full must fail the screenshot, not leave a broken file behind an "ok".
bool SavePng(SDL_Surface* shot, const std::string& file, std::string& error) {
    // PNG puts one filter byte before each row of 4-byte pixels. At 1280x720 this is 720 * 5121 =
    // 3687120 bytes, and the buffer below gets 3810267.
    const std::size_t raw = static_cast<std::size_t>(shot->h) * (static_cast<std::size_t>(shot->w) * 4 + 1);
    std::string png(raw + raw / 64 + 65536, '\0');  // deflate's worst case stays well inside
    SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    if (!out) {
        error = std::string("screenshot cannot be encoded: ") + SDL_GetError();
        return false;
    }
    // The 0 keeps the stream open after encoding, so its position can still be read as the number
    // of bytes written.
    const bool encoded = IMG_SavePNG_RW(shot, out, 0) == 0;
    const Sint64 size = SDL_RWtell(out);
    SDL_RWclose(out);
    if (!encoded || size <= 0) {
        error = std::string("screenshot cannot be encoded: ") + IMG_GetError();
        return false;
    }
    // Cuts off the unused tail of the buffer, which would otherwise be written to the file as zero
    // bytes.
    png.resize(static_cast<std::size_t>(size));
    return FileIO::WriteFile(file, png, &error);
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() { Close(); }

Renderer* Renderer::Current() { return current; }

void Renderer::Close() {
    // The hook's lambda holds this, so it has to go before the object does. With no world left
    // there is nothing to remove it from.
    if (hookId >= 0 && World::Exists()) World::Get().RemoveHook(hookId);
    hookId = -1;
    if (sdl) {
        // SDL_DestroyRenderer frees the renderer's textures as well, so the device is withdrawn
        // while the handle is still valid. The window goes after its renderer, and the video
        // subsystem last.
        detail::SetDevice(nullptr);
        SDL_DestroyRenderer(sdl);
        sdl = nullptr;
    }
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted = false;
    if (current == this) current = nullptr;
}

bool Renderer::Init(const RenderSettings& s, std::string& error) {
    Close();
    settings = s;
    // SDL picks the driver when the video subsystem starts, so the hint matters only before that.
    if (s.headless && !SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("video cannot start: ") + SDL_GetError();
        return false;
    }
    // Set only after a successful start, so Close quits the subsystem just once for each start
    // made here.
    videoStarted = true;
    IMG_Init(IMG_INIT_PNG);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Uint32 flags = s.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window =
        SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height, flags);
    if (!window) {
        error = std::string("window cannot open: ") + SDL_GetError();
        Close();
        return false;
    }
    if (!s.headless) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Headless comes straight here, because Close left sdl null; windowed comes here only when the
    // accelerated renderer failed.
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        error = std::string("renderer cannot start: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    detail::SetDevice(sdl);
    current = this;
    Screen::SetSize(s.width, s.height);
    TextureCache::RegisterLoaders();
    // Without a hook hookId stays -1, which tells Close that there is nothing to remove.
    if (!s.headless && World::Exists())
        hookId = World::Get().AddHook(FrameStage::Render, [this] {
            DrawFrame();
            Present();
        });
    Log::Info("renderer {} at {}x{}{}", DriverName(), s.width, s.height, s.headless ? " (headless)" : "");
    return true;
}

std::string Renderer::DriverName() const {
    SDL_RendererInfo info{};
    if (!sdl || SDL_GetRendererInfo(sdl, &info) != 0) return "none";
    return info.name;
}

int Renderer::AddPass(int order, Pass pass) {
    const int id = nextPassId++;
    // Keep the list ordered; equal orders keep the order they were added in.
    auto at =
        std::upper_bound(passes.begin(), passes.end(), order, [](int o, const OverlayPass& p) { return o < p.order; });
    // With passes at 100 and 200, a new pass at 100 goes between them.
    passes.insert(at, OverlayPass{id, order, std::move(pass)});
    return id;
}

void Renderer::RemovePass(int id) {
    passes.erase(std::remove_if(passes.begin(), passes.end(), [id](const OverlayPass& p) { return p.id == id; }),
                 passes.end());
}

namespace {

// Rounds to whole pixels, so 639.6 becomes 640. DrawFrame and DrawCameras both use it, so the
// full-window test and the actual clip agree.
SDL_Rect ClipOf(const CameraView& view) {
    return {static_cast<int>(view.viewport.x + 0.5f), static_cast<int>(view.viewport.y + 0.5f),
            static_cast<int>(view.viewport.w + 0.5f), static_cast<int>(view.viewport.h + 0.5f)};
}

}  // namespace

void Renderer::DrawCameras(const std::vector<Camera*>& cameras, const Camera* cleared) {
    // A copy, because sorting the shared list in place would break the listIndex each renderable
    // keeps. One sort serves all cameras.
    std::vector<Renderable*> items = Renderable::Enabled();
    Renderable::SortForDrawing(items);
    for (Camera* camera : cameras) {
        const CameraView view = camera->View();
        const SDL_Rect clip = ClipOf(view);
        SDL_RenderSetClipRect(sdl, &clip);
        if (camera->ClearFlags() == CameraClear::SolidColor && camera != cleared) {
            const Color c = camera->BackgroundColor();
            SDL_SetRenderDrawColor(sdl, Byte(c.r), Byte(c.g), Byte(c.b), 255);
            SDL_RenderFillRect(sdl, &clip);
        }
        for (Renderable* r : items)
            if (camera->Draws(r->GetNode().Layer())) r->Draw(sdl, view);
        // Lifts the clip so that the overlay passes can draw over the whole window.
        SDL_RenderSetClipRect(sdl, nullptr);
    }
}

void Renderer::DrawFrame() {
    if (!sdl) return;
    int w = 0, h = 0;
    // Done before the cameras are asked for their views, so a resized window counts from this
    // frame on.
    if (SDL_GetRendererOutputSize(sdl, &w, &h) == 0) Screen::SetSize(w, h);
    // When the first camera paints a solid colour over the whole window, clearing with that
    // colour gives the same pixels and spares a full-window fill.
    const std::vector<Camera*> cameras = Camera::AllByDepth();
    const Camera* cleared = nullptr;
    if (!cameras.empty() && cameras.front()->ClearFlags() == CameraClear::SolidColor) {
        const SDL_Rect clip = ClipOf(cameras.front()->View());
        // In a 1280x720 window a viewport of 1280x720 at 0, 0 qualifies. One 640 wide does not:
        // the window is then cleared with clearColor and DrawCameras fills the camera's part.
        if (clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= w && clip.y + clip.h >= h) cleared = cameras.front();
    }
    const Color clear = cleared ? cleared->BackgroundColor() : clearColor;
    SDL_SetRenderDrawColor(sdl, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderClear(sdl);
    DrawCameras(cameras, cleared);
    // A pass may remove itself (or others) while drawing.
    const auto snapshot = passes;
    // Because the snapshot is drawn, a pass removed during the loop still runs in this frame, and
    // one added waits for the next.
    for (const auto& p : snapshot) p.draw(sdl);
    TextEngine::Get().EndFrame();
}

void Renderer::Present() {
    if (sdl) SDL_RenderPresent(sdl);
}

bool Renderer::Screenshot(const std::string& file, std::string& error) {
    if (!sdl) {
        error = "no renderer is open";
        return false;
    }
    // Draws afresh, since SDL does not promise the back buffer's contents after a present.
    DrawFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        error = std::string("no memory for the screenshot: ") + SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (!ok) error = std::string("frame cannot be read: ") + SDL_GetError();
    // Only the colour counts; a screenshot is opaque whatever the back buffer holds in alpha.
    if (ok) {
        for (int y = 0; y < h; ++y) {
            // Rows are stepped by pitch, which may exceed w * 4. RGBA32 is R, G, B, A in byte
            // order on any platform, so alpha is byte 3.
            auto* row = static_cast<Uint8*>(shot->pixels) + y * shot->pitch;
            for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
        }
        ok = SavePng(shot, file, error);
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
