#pragma once
// Registers the game's scenes and object templates with the engine.
namespace engine {
class World;
struct GallerySamples;
}  // namespace engine

void RegisterGame(engine::World& world);

/// The game's picture, money and depth colours and water in the widget gallery.
engine::GallerySamples GameGallerySamples();
