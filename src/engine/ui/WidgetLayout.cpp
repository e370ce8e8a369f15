#include "engine/ui/WidgetLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Frame {
    Vec2 pivotInParent;  // where the pivot sits in the parent's own space
    Rect rect;           // own space
};

Frame FrameIn(const Node& node, Rect parent) {
    const Vec2 parentSize{parent.w, parent.h};
    const auto* rt = node.GetComponent<RectTransform>();
    const Vec2 aMin = rt ? rt->AnchorMin() : Vec2{0, 0};
    const Vec2 aMax = rt ? rt->AnchorMax() : Vec2{1, 1};
    const Vec2 pivot = rt ? rt->Pivot() : Vec2{0.5f, 0.5f};
    const Vec2 size = rt ? rt->SizeIn(parentSize) : parentSize;  // WidgetLayout::SizeIn, found once
    const Vec2 lo{parent.x + parent.w * aMin.x, parent.y + parent.h * aMin.y};
    const Vec2 hi{parent.x + parent.w * aMax.x, parent.y + parent.h * aMax.y};
    const Vec2 anchorPoint{Lerp(lo.x, hi.x, pivot.x), Lerp(lo.y, hi.y, pivot.y)};
    return {anchorPoint + node.LocalPosition().xy(), Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

// What places a widget in its parent: pivot, roll and scale.
struct Pose {
    float x, y, roll, scaleX, scaleY;
};

// The parent's transform and the pose, laid out without gaps so that equal bytes mean equal inputs.
struct PoseIn {
    float parent[3][4];
    Pose pose;
};
static_assert(sizeof(PoseIn) == sizeof(std::uint32_t) * 17, "compared word by word: no padding");

bool SameBits(const PoseIn& a, const PoseIn& b) {
    std::uint32_t x[17], y[17];
    std::memcpy(x, &a, sizeof x);
    std::memcpy(y, &b, sizeof y);
    std::uint32_t differ = 0;
    for (int i = 0; i < 17; ++i) differ |= x[i] ^ y[i];
    return differ == 0;
}

// The parent's transform times the pose's. Every pass places every widget again, and most stand
// where they stood, so the products are remembered (in slots picked by the node's address): one
// made from the very same bits is the same to the bit.
Mat34 ToCanvas(const Mat34& parent, Pose pose, const Node* node) {
    struct Kept {
        PoseIn in;
        Mat34 out;
        bool used = false;
    };
    static thread_local std::array<Kept, 512> kept;  // main thread only, like the scene graph
    PoseIn in;
    std::memcpy(in.parent, parent.m, sizeof in.parent);
    in.pose = pose;
    Kept& slot = kept[(reinterpret_cast<std::uintptr_t>(node) / alignof(std::max_align_t)) % kept.size()];
    if (slot.used && SameBits(slot.in, in)) return slot.out;
    slot = {in, parent * Mat34::TRS({pose.x, pose.y, 0}, {0, 0, pose.roll}, {pose.scaleX, pose.scaleY, 1}), true};
    return slot.out;
}

}  // namespace

Vec2 WidgetLayout::SizeIn(const Node& node, Vec2 parentSize) {
    if (const auto* rt = node.GetComponent<RectTransform>()) return rt->SizeIn(parentSize);
    return parentSize;
}

Rect WidgetLayout::RectInParent(const Node& node, Rect parentRect) {
    const Frame f = FrameIn(node, parentRect);
    return {f.pivotInParent.x + f.rect.x, f.pivotInParent.y + f.rect.y, f.rect.w, f.rect.h};
}

void WidgetLayout::Arrange(Node& node, Vec2 parentSize) {
    for (auto& c : node.Components()) {
        if (!c->Enabled() || c->IsDestroyed()) continue;
        if (auto* controller = Node::As<LayoutController>(*c)) controller->Arrange(parentSize);
    }
}

WidgetPlacement WidgetLayout::Root(const Canvas&) {
    const Vec2 size = Canvas::Size();
    WidgetPlacement p;
    p.toCanvas = Mat34::TRS({size.x * 0.5f, size.y * 0.5f, 0}, {}, {1, 1, 1});
    p.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    return p;
}

WidgetPlacement WidgetLayout::Child(const WidgetPlacement& parent, Node& child) {
    return Child(parent, child, child.LocalScale());
}

WidgetPlacement WidgetLayout::Child(const WidgetPlacement& parent, Node& child, Vec3 s) {
    Arrange(child, parent.Size());
    const Frame f = FrameIn(child, parent.rect);
    WidgetPlacement p;
    p.toCanvas =
        ToCanvas(parent.toCanvas, {f.pivotInParent.x, f.pivotInParent.y, child.LocalEulerAngles().z, s.x, s.y}, &child);
    p.rect = f.rect;
    return p;
}

std::optional<WidgetPlacement> WidgetLayout::Of(Node& node) {
    // The chain from the node up, in place for the depths widgets have (asked every frame).
    constexpr std::size_t InPlace = 32;
    Node* near[InPlace];
    std::vector<Node*> far;
    std::size_t depth = 0, top = 0;
    const Canvas* canvas = nullptr;
    for (Node* n = &node; n; n = n->Parent(), ++depth) {
        if (const auto* c = n->GetComponent<Canvas>()) canvas = c, top = depth;
        if (depth < InPlace)
            near[depth] = n;
        else
            far.push_back(n);
    }
    if (!canvas) return std::nullopt;
    // Start from the topmost canvas: nested canvases are plain widgets of the outer one.
    WidgetPlacement p = Root(*canvas);
    for (std::size_t i = top; i-- > 0;) p = Child(p, *(i < InPlace ? near[i] : far[i - InPlace]));
    return p;
}

std::optional<Vec2> WidgetLayout::ScreenCenter(const Node& node) {
    auto p = Of(const_cast<Node&>(node));  // placing runs the layout controllers, which arrange
    if (!p) return std::nullopt;
    return p->ScreenCenter();
}

}  // namespace engine
