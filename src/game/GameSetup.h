#pragma once
// Registers the game's scenes and object templates with the engine.
namespace engine {
class World;
}

void RegisterGame(engine::World& world);
