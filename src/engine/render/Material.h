#pragma once
// Named draw properties of a renderer or widget. Shared by default; a component that changes
// its look for itself alone takes a copy (see SpriteRenderer::MaterialInstance).
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Material {
public:
    static constexpr const char* MainTex = "_MainTex";
    static constexpr const char* GrayscaleProperty = "_Grayscale";
    static constexpr const char* FlashProperty = "_Flash";

    explicit Material(std::string name = "Default") : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    /// The property's value, or `fallback` when it was never set.
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    bool HasFloat(const std::string& property) const { return floats.count(property) > 0; }
    /// Texture offset in texture units (1 = one whole texture); sampling wraps around.
    void SetTextureOffset(const std::string& property, Vec2 offset) { offsets[property] = offset; }
    Vec2 GetTextureOffset(const std::string& property) const;
    /// The stored offset of `property`, (0, 0) when new: a scroller finds it once and writes it
    /// each frame. It lives as long as this material.
    Vec2& TextureOffsetSlot(const std::string& property) { return offsets[property]; }

    /// "_Grayscale" clamped to [0, 1]: 0 full colour, 1 fully grey.
    float Grayscale() const { return Clamp01(GetFloat(GrayscaleProperty)); }
    /// "_Flash" clamped to [0, 1]: how far the picture is lit towards white (a hit flash).
    float Flash() const { return Clamp01(GetFloat(FlashProperty)); }
    /// "_MainTex" offset wrapped into [0, 1) on both axes.
    Vec2 MainTextureOffset() const;

private:
    std::string name;
    std::map<std::string, float> floats;
    std::map<std::string, Vec2> offsets;
};

}  // namespace engine
