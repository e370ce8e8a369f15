#pragma once
// Small builders shared by the scenery: pictures at a place and size, and wall shapes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace SceneryParts {

/// Where and how a picture is drawn: centre (local to the parent) and size in world units.
struct Placement {
    engine::Vec2 position;
    engine::Vec2 size{1, 1};
    int layer = 0;
    int order = 0;
    engine::Color colour = engine::Color::White();
    bool flipX = false;
};

/// A child that draws the picture `key` (a missing picture draws nothing and is logged once).
engine::SpriteRenderer& AddSprite(engine::Node& parent, std::string name, const std::string& key, const Placement& at);
/// The same with a sprite already made (a cut of a texture).
engine::SpriteRenderer& AddSprite(engine::Node& parent, std::string name, std::shared_ptr<engine::Sprite> sprite,
                                  const Placement& at);
/// A cut of the picture `key` as a sprite: `share` gives x, y (from the top-left), width and
/// height as fractions of the picture. nullptr when the picture is missing.
std::shared_ptr<engine::Sprite> TextureCut(const std::string& key, engine::Rect share);

/// Makes `node` a wall for fish, debris and the hook: a box of `size` centred at `offset`
/// (node-local units), tagged and layered "Wall", with one escape point "point_<i>" per entry
/// of `points` (world units, inside the water).
void MakeWall(engine::Node& node, engine::Vec2 size, engine::Vec2 offset, const std::vector<engine::Vec2>& points);

}  // namespace SceneryParts
