/*
 * Publishes the shared flags; a duplicate returns before setting its own.
 */
#include "startup/GameStatus.h"

#include "engine/core/World.h"

void GameStatus::Awake() {
    if (!PublishSurviving()) return;
    optimize = true;
}
