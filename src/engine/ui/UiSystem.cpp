/*
 * Hooks the widgets into the input system, the world pointer and the renderer for as long as the
 * object lives. The constructor registers a pointer stage, a widget test and a render pass, and
 * the destructor takes them out again. Drawing is static and walks the canvas entries in order,
 * changing the clip as it goes.
 */
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/WorldPointer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetLayout.h"

namespace engine {
namespace {

UiSystem* current = nullptr;

}  // namespace

UiSystem::UiSystem() {
    current = this;
    if (auto* input = InputSystem::Current()) {
        // The callback captures this, so the stage must be removed before the object is gone.
        stageId = input->AddPointerStage(InputSystem::WidgetStageOrder, [this] { events.Process(); });
    } else {
        Log::Error("UiSystem: no InputSystem exists, widgets will not hear the pointer");
    }
    WorldPointer::SetWidgetTest([](Vec2 p) { return EventSystem::WidgetAt(p) != nullptr; });
    if (auto* renderer = Renderer::Current())
        passId = renderer->AddPass(Renderer::UiCanvasOrder, [](SDL_Renderer* sdl) { Draw(sdl); });
}

UiSystem::~UiSystem() {
    // An id of 0 means nothing was registered. Current() is asked again because the renderer may
    // have gone since.
    if (passId)
        if (auto* renderer = Renderer::Current()) renderer->RemovePass(passId);
    if (stageId)
        if (auto* input = InputSystem::Current()) input->RemovePointerStage(stageId);
    WorldPointer::SetWidgetTest(nullptr);
    // A newer instance that took over stays current.
    if (current == this) current = nullptr;
}

UiSystem* UiSystem::Current() { return current; }

std::optional<Vec2> UiSystem::ScreenCenter(const Node& node) { return WidgetLayout::ScreenCenter(node); }

void UiSystem::Draw(SDL_Renderer* renderer) {
    if (!renderer) return;
    // Whether a clip is set on the renderer now, so it is reset only when an unclipped widget
    // follows a clipped one.
    bool clipped = false;
    for (const WidgetEntry& e : CanvasWalk::Current()) {
        if (e.alpha <= 0) continue;
        if (e.clip) {
            const SDL_Rect r{static_cast<int>(std::floor(e.clip->x)), static_cast<int>(std::floor(e.clip->y)),
                             static_cast<int>(std::ceil(e.clip->w)), static_cast<int>(std::ceil(e.clip->h))};
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderSetClipRect(renderer, &r);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer, nullptr);
            clipped = false;
        }
        e.graphic->Draw(WidgetDraw{renderer, &e.placement, e.alpha});
    }
    // Later drawing must not inherit the last widget's clip.
    if (clipped) SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
