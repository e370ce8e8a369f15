#pragma once
// A text label placed in the world (prices over customers, floating numbers): drawn at its
// node like a sprite, sorted with the sprites, re-rendered only when its text or style changes.
#include <memory>
#include <string>

#include "engine/render/Renderable.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"

namespace engine {

class WorldText : public Renderable {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    Color GetColor() const { return style.color; }
    void SetColor(Color c);
    void SetAlpha(float a) { alpha = a; }
    float Alpha() const { return alpha; }
    /// Texture pixels per world unit: a 32 px font at 100 is 0.32 units tall.
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit = ppu > 0 ? ppu : 100.0f; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// Size of the rendered block in world units before node scale.
    Vec2 WorldSize();

    void Draw(SDL_Renderer* sdl, const CameraView& view) override;

private:
    Texture* Block();

    std::string text;
    TextStyle style;
    float alpha = 1.0f;
    float pixelsPerUnit = 100.0f;
    std::shared_ptr<Texture> block;
    bool dirty = true;
};

}  // namespace engine
