#pragma once
// Builds the album popup as the main scene lays it out.
namespace engine {
class Node;
}

/// "AlbumView" under `canvas` (a node with a Canvas, or below one), content hidden: the tabs
/// "ClickType_1" … "ClickType_4", the star count "tStarNum" and bar "boxParent" (boxes appear
/// on it as "box_<id>"), the species grid (cards "item_<species id>"), the collection line
/// "tRewardProgress", the claim button "btnConform", the popups "albumPropBox" and
/// "albumPropShow" (each closed by its "ClickClose" veil) and the close button "ClickClose".
engine::Node& BuildAlbumView(engine::Node& canvas);
