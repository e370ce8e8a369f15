#pragma once
// The window and its SDL renderer, and the frame's draw passes: every camera (by depth), then
// the overlay passes by order (UI canvas 100, physics debug 200). Windowed, a frame is drawn and
// presented in every render stage; headless, a frame is drawn only for a screenshot.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Camera;

struct RenderSettings {
    /// The dummy video driver (no GPU stack is loaded) and the software renderer.
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title;  ///< the window's caption
};

class Renderer {
public:
    static constexpr int UiCanvasOrder = 100;
    static constexpr int PhysicsDebugOrder = 200;
    using Pass = std::function<void(SDL_Renderer*)>;

    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    /// Closes the window; textures stay loaded and upload again to a later renderer.
    ~Renderer();

    /// The renderer that is open, or nullptr.
    static Renderer* Current();

    /// Opens the window and renderer (accelerated when windowed and available, else software),
    /// registers the texture loaders and, when windowed, hooks the render stage of World::Get()
    /// (create the World first; destroy this before it).
    /// False with a message in `error` when SDL cannot open them.
    bool Init(const RenderSettings& settings, std::string& error);
    bool Headless() const { return settings.headless; }
    SDL_Renderer* Sdl() const { return sdl; }
    SDL_Window* Window() const { return window; }
    /// SDL's name of the renderer in use ("software", "opengl", ...).
    std::string DriverName() const;

    /// Decoded pictures by file, shared with the Resources loaders of Texture and Sprite.
    static TextureCache& Textures() { return TextureCache::Shared(); }

    /// Adds an overlay pass drawn after the cameras, in increasing `order` (ties: first added
    /// first). The pass draws in window pixels. Returns an id for RemovePass.
    int AddPass(int order, Pass pass);
    void RemovePass(int id);
    /// Colour of the window where no camera draws.
    void SetClearColor(Color c) { clearColor = c; }

    /// Draws the whole frame into the back buffer without presenting it.
    void DrawFrame();
    void Present();
    /// Draws the current frame and writes it to `file` as PNG; false with a message on failure.
    bool Screenshot(const std::string& file, std::string& error);

private:
    struct OverlayPass {
        int id;
        int order;
        Pass draw;
    };
    /// `cleared`: the camera whose background the frame was cleared with, so it is not filled again.
    void DrawCameras(const std::vector<Camera*>& cameras, const Camera* cleared);
    void Close();

    RenderSettings settings;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::vector<OverlayPass> passes;
    int nextPassId = 1;
    int hookId = -1;
    Color clearColor = Color::Black();
    bool videoStarted = false;
};

}  // namespace engine
