#pragma once

/// Adds the driver's state field "shop": tab (the enumeration name), level, max, price and
/// adShown (the advertisement marker) of the card shown; null without a shop.
void RegisterShopState();
