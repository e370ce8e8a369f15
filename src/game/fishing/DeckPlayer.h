#pragma once
// The deck figure as the main scene places it: the node "PlayerMove" among the three spots of
// the deck, with the cook's picture and its "idle" (a gentle bob) and "walk" (a step bounce)
// animations, a small trigger at its feet that touches the spots, the feed bubble over the
// counter, and the presses on the spots that send the figure there.
//
// The figure's node stands at the height of the spots' centres, so the figure standing on a
// spot is within PlayerMove::ArriveDistance of it; the picture and the feet sit lower, on the
// deck floor (the bottom of the spots' boxes).
namespace engine {
class Node;
}

class PlayerMove;

/// Adds the figure to `deck`, the parent of "colliderFishing", "colliderScrape" and
/// "colliderFeed", standing on the fishing spot. Missing spots are logged and leave the figure
/// without them. Its `mainScreen` calls go to MainView::Instance (none while there is no view).
PlayerMove& BuildDeckPlayer(engine::Node& deck);
