#pragma once
// Builds the customer payment popup as the main scene lays it out.
namespace engine {
class Node;
}

/// "CoinRewardView" under `canvas` (a node with a Canvas, or below one), content hidden: the
/// amounts "coinNumText" and "coinNumTextX3", the plain claim button "GetRewardClick" and the
/// triple claim button "GetRewardX3Click" with its advertisement mark. There is no close
/// button: the payment is always taken by one of the two claims. The view component is ready
/// when this returns.
engine::Node& BuildCoinRewardView(engine::Node& canvas);
