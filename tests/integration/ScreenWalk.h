#pragma once
// Walks through the game as a player would, opening every screen and popup, and reads the
// labels on screen (`state texts`) at each stop; a test then holds every stop's labels to what
// it checks.
#include <string>

#include "RunGame.h"

/// The seed and clock the walks' sea and customers are chosen for.
inline constexpr const char* WalkArgs = "--seed 11 --clock \"2026-03-01 09:00:00\"";

/// From a fresh start: the loading screen, the deck, a cast and its catch, the scraping screen, the counter, and
/// every popup of the deck with each of its tabs.
DriverScript NewGameWalk();

/// The record LaterGameWalk starts from: a guest with barnacles, fish in the bag, an album.
inline constexpr const char* LaterGameRecord =
    R"({"dayTime":"2026-03-01","money":100,"bait":5,"custId":4,"customerMaxIndex":5,)"
    R"("custHunger":30,"unscaledFishes":[{"id":11001},{"id":11003}],)"
    R"("scaledFishes":[{"id":11001,"value":5}],"albums":[11001,11003]})";

/// Later in the game: a guest with barnacles at the counter, the payment, a species to look at.
DriverScript LaterGameWalk();

/// The labels' state of both walks in one sandbox each, run with `args` after WalkArgs: the
/// scripts and their runs.
struct WalkRuns {
    DriverScript fresh, later;
    GameRun freshRun, laterRun;
};
WalkRuns RunBothWalks(const std::string& args);
