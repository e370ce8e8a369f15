#pragma once
// The main screen as the main scene lays it out on the 1920x1080 reference canvas.
#include "fishing/CastScreens.h"

namespace engine {
class Node;
}

/// "MainView", a root of the scene of `canvas` (the node with the Canvas of the popups) with a
/// canvas of its own just below that one, so every popup covers it:
///   mainPanel: counters money/bait/fish/meat ("…/numLabel"), btnDoubleBag (tCapAdCount),
///     tMaxDepth, ClickSetting, ClickNotice, ClickShop, ClickAlbum, ClickInventory_0 (fish),
///     ClickInventory_1 (meat), ClickBait, PressPlayerLeft, PressPlayerRight, action
///     (actionIcon), feedWithAd, ClickNextCustomer, editorPanel (ClickClearFish,
///     ClickClearMeat, ClickAddFish), recodePanel (ClickRecord, ClickStopRecord), ttRukou;
///   fishPanel: tDepth, tMaxFish, tTimer, leftArrow (PressLeft), rightArrow (PressRight).
/// The view and its DesktopControls sit on the root; the view starts with the next frame.
engine::Node& BuildMainView(engine::Node& canvas);

/// Points a cast's screen calls at the main screen that is alive when they run.
void BindCastScreens(CastScreens& screens);
