#include "startup/GameStatus.h"

#include "engine/core/World.h"

GameStatus* GameStatus::Instance = nullptr;

void GameStatus::Awake() {
    if (Instance && Instance != this) {
        engine::World::Get().Destroy(GetNode());
        return;
    }
    optimize = true;
    engine::ClaimSingleton(Instance, *this);
}

GameStatus::~GameStatus() {
    if (Instance == this) Instance = nullptr;
}
