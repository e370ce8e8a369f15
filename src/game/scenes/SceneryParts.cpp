/*
 * Shared builders that turn a placement, a picture key or a list of points into nodes and
 * components. The key form of AddSprite loads the sprite and passes it to the form that takes one
 * ready made, so both set up the renderer alike.
 */
#include "scenes/SceneryParts.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "fishing/Wall.h"
#include "services/ResourceManager.h"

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

// Scales the fractions to pixels: a share of {0.25, 0.5, 0.5, 0.5} on a 200 by 100 picture gives
// the rect {50, 50, 100, 50}.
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

// `offset` is local to the node but `points` are world units, so they are passed on unshifted, in
// their given order and with z at 0.
void MakeWall(engine::Node& node, engine::Vec2 size, engine::Vec2 offset, const std::vector<engine::Vec2>& points) {
    auto& box = node.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetOffset(offset);
    std::vector<engine::Vec3> at;
    for (engine::Vec2 p : points) at.push_back({p.x, p.y, 0});
    AttachWall(node, at);
}

}  // namespace SceneryParts
