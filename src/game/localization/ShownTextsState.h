#pragma once
// The texts on screen, for the headless driver's `state` answer: a tester checks that every
// text a player sees follows the language.
#include "engine/platform/Json.h"

/// Adds "texts" (ShownTextsState). Call once from the game's setup.
void RegisterShownTextsState();

/// Every non-empty label of an active node, widgets and world labels alike, in scene order:
/// [{"path": "Canvas/ShopView/…/Text", "text": …}, …]. A widget label also gives its box
/// ("rect": x, y, w, h), the room its text takes ("size": w, h; the last line counted at the
/// font size, without the font's line gap), both in window pixels from the top-left, and its
/// font size in pixels ("px"), for checks that a text fits.
engine::Json ShownTextsState();
