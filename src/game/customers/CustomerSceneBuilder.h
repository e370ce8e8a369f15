#pragma once
// Puts the counter's pieces into the main scene: the customer queue "CustomerManager" (its
// customers rise at "Scenery/customerParent", food leaves from "startFeed" at the feeding
// spot) and the tutorial guide "Tourist" on deck, bound to the cast controller; and wires the
// main screen, the reward screens and the guide's step reports to them.
namespace engine {
class Node;
class Scene;
}  // namespace engine

/// Needs "Scenery/Deck", "Scenery/customerParent" and "FishingLogic" in `scene`.
void BuildCustomers(engine::Scene& scene);
/// The main screen's feed, help, feed-with-advertisement and next-customer links, its guide
/// steps, and the guide steps of the result and coin reward screens. Needs "MainView",
/// "Canvas/ResultView" and "Canvas/CoinRewardView".
void BindCustomerLinks(engine::Scene& scene);
