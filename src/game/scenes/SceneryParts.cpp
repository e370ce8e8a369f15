#include "scenes/SceneryParts.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "manager/ResourceManager.h"

namespace SceneryParts {

engine::SpriteRenderer& AddSprite(engine::Node& parent, std::string name, std::shared_ptr<engine::Sprite> sprite,
                                  const Placement& at) {
    engine::Node& node = parent.CreateChild(std::move(name));
    node.SetLocalPosition({at.position.x, at.position.y, 0});
    auto& renderer = node.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSize(at.size);
    renderer.SetSortingLayer(at.layer);
    renderer.SetSortingOrder(at.order);
    renderer.SetColor(at.colour);
    renderer.SetFlipX(at.flipX);
    return renderer;
}

engine::SpriteRenderer& AddSprite(engine::Node& parent, std::string name, const std::string& key, const Placement& at) {
    return AddSprite(parent, std::move(name), ResourceManager::Single().LoadSprite(key), at);
}

std::shared_ptr<engine::Sprite> TextureCut(const std::string& key, engine::Rect share) {
    auto texture = ResourceManager::Single().LoadTexture(key);
    if (!texture) return nullptr;
    const auto w = static_cast<float>(texture->Width());
    const auto h = static_cast<float>(texture->Height());
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    sprite->rect = {share.x * w, share.y * h, share.w * w, share.h * h};
    return sprite;
}

engine::BoxCollider2D& MakeWall(engine::Node& node, engine::Vec2 size, engine::Vec2 offset) {
    node.SetTag("Wall");
    node.SetLayer(engine::LayerMask::NameToLayer("Wall"));
    auto& box = node.AddComponent<engine::BoxCollider2D>();
    box.SetIsTrigger(true);
    box.SetSize(size);
    box.SetOffset(offset);
    return box;
}

engine::Node& AddWallPoint(engine::Node& wall, int index, engine::Vec2 at) {
    engine::Node& point = wall.CreateChild("point_" + std::to_string(index));
    point.SetPosition({at.x, at.y, 0});
    return point;
}

}  // namespace SceneryParts
