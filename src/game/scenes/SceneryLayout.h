#pragma once
// Where the main scene's scenery stands, in world units (y up, 0.7 units per metre of depth).
// Later parts of the game read these to line up with the art: the rod tip is where depth is
// measured from, the walls close the water column, the deck spots bound the walk.
#include "engine/core/Math.h"
#include "startup/GameStatus.h"

namespace SceneryLayout {

/// The water surface.
inline constexpr float SurfaceY = 0.0f;
/// Inner faces of the column's walls: the playable water spans x in [-25, 25].
inline constexpr float ColumnHalfWidth = GameStatus::horizontalLimit;
/// Bottom of the water column. The longest line (620 m) ends near y = -429 and the deepest
/// fish start near y = -425, so the column goes well below both.
inline constexpr float ColumnBottomY = -470.0f;
/// Thickness of each side wall, outward from its inner face.
inline constexpr float WallThickness = 6.0f;

/// Tip of the rod, over the water just past the deck's left end, low and far enough right to
/// stay clear of the left button column and on screen from 4:3 to 21:9.
inline constexpr engine::Vec2 RodTip{-9.8f, 3.1f};
/// Where the line from the rod tip meets the water: the hook hangs from here, and depth, the
/// fish bands and the depth lines are all counted from here, so 0 m is the surface the player
/// sees.
inline constexpr engine::Vec2 LineEntry{RodTip.x, SurfaceY};
/// Metres between two depth marker lines.
inline constexpr int DepthLineMetres = 10;
/// Lines from 10 m down to this depth.
inline constexpr int DepthLineMaxMetres = 650;

/// The deck sprite: centre and drawn size.
inline constexpr engine::Vec2 DeckCentre{-0.2f, 1.5f};
inline constexpr engine::Vec2 DeckSize{18.4f, 4.2f};
/// Height of the figure's feet on the deck planks.
inline constexpr float DeckFloorY = 1.35f;
/// The three spots along the deck, left to right (the walk runs between the outer two).
inline constexpr float FishingSpotX = -7.3f;
inline constexpr float ScrapeSpotX = -0.6f;
inline constexpr float FeedSpotX = 4.8f;
/// Where customers rise from the sea, beside the counter at the deck's right end.
inline constexpr engine::Vec2 CustomerPoint{10.2f, -0.6f};

/// Where the camera rig looks on deck: the deck in the upper third, the sea below.
inline constexpr engine::Vec2 PlayerCamera{0.0f, -1.6f};
/// Depth coordinate of the camera rig.
inline constexpr float CameraZ = -100.0f;
/// Camera half-heights on wide (width / height > WideFrom) and narrower screens.
inline constexpr float WideFrom = 1.5f;
inline constexpr float WideHalfHeight = 8.0f;
inline constexpr float NarrowHalfHeight = 10.0f;

/// Sorting layers of the main scene's world drawables, back to front.
enum SortingLayer : int { Backdrop = 0, Column = 1, Deck = 2, Actors = 3, Front = 4 };

}  // namespace SceneryLayout
