/*
 * Turns a node into a wall and finds where a creature that touched it can flee. AttachWall sets
 * the tag, layer and triggers and hangs the escape points under the node; Start and NearestPoint
 * then read their current positions.
 */
#include "fishing/Wall.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "startup/GameStatus.h"

void Wall::Start() {
    // One point strictly inside the limit is enough to stay quiet, the same test NearestPoint
    // applies.
    for (const auto& point : points)
        if (point && std::fabs(point->Position().x) < GameStatus::horizontalLimit) return;
    engine::Log::Warning("墙 {} 没有水中的逃离点：碰到它的鱼保持原来的方向", GetNode().Name());
}

engine::Node* Wall::NearestPoint(engine::Vec2 from) const {
    engine::Node* best = nullptr;
    float bestDistance = 10000.0f;
    for (const auto& ref : points) {
        engine::Node* point = ref.Get();
        if (!point) continue;
        const engine::Vec3 at = point->Position();
        const float distance = engine::Vec2::Distance(at.xy(), from);
        // The strict comparison keeps the earlier of two equal distances.
        if (distance < bestDistance && std::fabs(at.x) < GameStatus::horizontalLimit) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

Wall& AttachWall(engine::Node& wall, const std::vector<engine::Vec3>& points) {
    wall.SetTag("Wall");
    const int layer = engine::LayerMask::NameToLayer("Wall");
    // A negative index means the layer name is unknown, so the fixed index 8 is used.
    wall.SetLayer(layer >= 0 ? layer : 8);
    const auto shapes = wall.GetComponents<engine::Collider2D>();
    for (auto* shape : shapes) shape->SetIsTrigger(true);
    if (shapes.empty()) engine::Log::Error("墙 {} 没有碰撞形状：鱼碰不到它，鱼钩也不会停下", wall.Name());

    Wall& component = wall.AddComponent<Wall>();
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::Node& point = wall.CreateChild("point_" + std::to_string(i));
        point.SetPosition(points[i]);
        component.points.push_back(point.Ref());
    }
    return component;
}
