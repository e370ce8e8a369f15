#pragma once
// The boat deck across the upper third of the view: the fishing spot with the rod at its left
// end, the scraping table in the middle and the customer counter at its right end.
//
// Nodes under "Scenery/Deck": "Hull", "Rod" (with "hookPoint", the rod tip), "Table",
// "Counter", and the three spot triggers "colliderFishing", "colliderScrape", "colliderFeed".
// The deck figure joins them as a sibling of the spots, since the walk compares local x.
namespace engine {
class Node;
}

/// Adds "Deck" under `scenery` and returns it.
engine::Node& BuildDeckScenery(engine::Node& scenery);
