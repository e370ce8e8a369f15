#pragma once
// The game's fields of the headless driver's `state` answer.

/// Adds "data" (the player record as saved: its JSON form) and "status" (the shared flags of
/// GameStatus, null before the loading scene created it). Call once from the game's setup.
void RegisterGameState();
