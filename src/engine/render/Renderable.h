#pragma once
// Base of everything a camera draws in the world (sprites, lines, trails, world text).
// Cameras draw the active ones whose node layer is in their culling mask, sorted by sorting
// layer, then order in layer, then creation order.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

struct SDL_Renderer;

namespace engine {

class Renderable : public Component {
public:
    Renderable();
    ~Renderable() override;

    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int value) { sortingLayer = value; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// Draws into the current render target. Called by cameras only, during the render stage.
    virtual void Draw(SDL_Renderer* sdl, const CameraView& view) = 0;

    /// Active and enabled renderables, in no particular order.
    static const std::vector<Renderable*>& Enabled();
    /// `items` in drawing order: sorting layer, order in layer, then creation order.
    static void SortForDrawing(std::vector<Renderable*>& items);

    void OnEnable() final;
    void OnDisable() final;

protected:
    /// Hooks for subclasses, since activation itself is handled here.
    virtual void OnRenderEnable() {}
    virtual void OnRenderDisable() {}

private:
    void Unlist();

    int sortingLayer = 0;
    int sortingOrder = 0;
    std::uint64_t serial;
    int listIndex = -1;
};

}  // namespace engine
