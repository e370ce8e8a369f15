/*
 * Keeps a per-world list of enabled cameras and derives drawing order, layer lookup and coordinate
 * mapping from it and from each camera's node. OnEnable and OnDisable maintain the list; both
 * point conversions go through View().
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// The enabled cameras of the current world.
struct CameraList {
    std::vector<Camera*> cameras;
};

std::vector<Camera*>& List() { return World::Get().Local<CameraList>().cameras; }
// Never reused, so cameras of equal depth keep a fixed order.
std::uint64_t nextSerial = 0;

}  // namespace

// Drawing order: by depth, then by age.
bool Camera::DrawnBefore(const Camera* a, const Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->serial < b->serial;
}

Camera::Camera() : serial(nextSerial++) {}

// Unlists the camera so that no dangling pointer stays behind.
Camera::~Camera() { OnDisable(); }

void Camera::OnEnable() {
    // `listed` keeps a repeated call from adding the camera twice.
    if (!listed) List().push_back(this);
    listed = true;
}

void Camera::OnDisable() {
    if (!listed) return;
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    listed = false;
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> out = List();
    std::sort(out.begin(), out.end(), DrawnBefore);
    return out;
}

// The last of AllByDepth that draws the layer, found without sorting a copy.
Camera* Camera::ForLayer(int layer) {
    Camera* last = nullptr;
    for (Camera* c : List())
        if (c->Draws(layer) && (!last || DrawnBefore(last, c))) last = c;
    return last;
}

CameraView Camera::View() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    CameraView v;
    v.viewport = {viewport.x * w, viewport.y * h, viewport.w * w, viewport.h * h};
    v.center = GetNode().Position().xy();
    // A viewport 600 pixels high with size 5 shows 10 units, so the scale is 60. An empty viewport
    // counts as one pixel, which keeps the scale above zero for ToWorld's division.
    v.scale = (v.viewport.h > 0 ? v.viewport.h : 1.0f) / (2.0f * orthographicSize);
    return v;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const { return Vec3(View().ToWorld(screen)); }

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return View().ToScreen(world.xy()); }

}  // namespace engine
