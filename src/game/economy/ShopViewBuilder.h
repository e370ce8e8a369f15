#pragma once
// Builds the shop popup as the main scene lays it out.
namespace engine {
class Node;
}

/// "ShopView" under `canvas` (a node with a Canvas, or below one), content hidden, with its
/// ShopController: the tabs "tabButtons_0" … "tabButtons_3" (knife, rod, hook, hook material),
/// the card "shopContent" with "icon", "nameLabel", the pips "progresses_0" … "progresses_4",
/// "attLabel", the button "upgradeButton" (its price group "price" holds "priceLabel"; "adGo"
/// is the advertisement marker), "maxLabel", and the close button "Hide". Ready when this
/// returns; the controller wires itself when it starts.
engine::Node& BuildShopView(engine::Node& canvas);
