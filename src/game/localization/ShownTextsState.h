#pragma once
// The texts on screen, for the headless driver's `state` answer: a tester checks that every
// text a player sees follows the language.
#include "engine/platform/Json.h"

/// Adds "texts" (ShownTextsState). Call once from the game's setup.
void RegisterShownTextsState();

/// Every non-empty label of an active node, widgets and world labels alike, in scene order:
/// [{"path": "Canvas/ShopView/…/Text", "text": …}, …].
engine::Json ShownTextsState();
