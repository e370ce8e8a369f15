#pragma once

/// Adds the driver's state field "counters": for each stock counter on screen, by MoneyType
/// name ("Money", "Bait", "FishCount", "FishMeatCount"), the number shown, the limit of an
/// "n/max" counter and the label's text.
void RegisterMoneyItemState();
