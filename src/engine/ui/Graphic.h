#pragma once
// Base of every widget that is seen and can be hit: a colour, a material, whether the pointer
// stops at it, and the tint that a button or slider applies while pressed or disabled.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneRevision.h"

struct SDL_Renderer;

namespace engine {

class Material;
struct WidgetPlacement;

/// One widget's draw call: the renderer, where the widget is, and its groups' alpha.
struct WidgetDraw {
    SDL_Renderer* renderer = nullptr;
    const WidgetPlacement* placement = nullptr;
    float alpha = 1;
};

class Graphic : public Component {
public:
    Graphic() = default;
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = Clamp01(value); }

    /// False lets the pointer pass through this widget.
    bool RaycastTarget() const { return raycastTarget; }
    /// A change counts as a scene change: it decides which moves the hit test sees.
    void SetRaycastTarget(bool value) { detail::SetCounted(raycastTarget, value); }

    /// Multiplies the colour when drawn; set by the Selectable that uses this widget.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    /// Shared by default; give a widget its own copy to change it alone.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

    /// Colour × tint × `groupAlpha`, what reaches the screen.
    Color DrawColor(float groupAlpha) const;

    /// Called in draw order while the widget is active; headless only when a frame is drawn.
    virtual void Draw(const WidgetDraw&) {}

protected:
    /// For a kind of widget that never takes the pointer unless told (a label).
    explicit Graphic(bool takesPointer) : raycastTarget(takesPointer) {}

private:
    Color color = Color::White();
    Color tint = Color::White();
    bool raycastTarget = true;
    std::shared_ptr<Material> material;
};

}  // namespace engine
