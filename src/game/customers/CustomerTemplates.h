#pragma once
// Object templates of the counter: one customer per row of the customer table under
// "prefab/customer/{id}" (its rock, the figure "Image/customer/{id}", the name line, the hunger
// bar and the landing point of food), the four foods "prefab/other/food_1" … "food_4" by
// quality tier, the flying payment "prefab/other/money" (a handful of spinning coins) and,
// through BarnacleModels.h, the barnacle screen's model of every customer who asks for help.
#include <vector>

#include "tables/ICustomerConfig.h"

/// Registers the templates from the shipped table "csv/CustomerConfig"; an unreadable table is
/// logged and registers only the food and the money.
void RegisterCustomerTemplates();
/// One customer template per distinct `id` of `customers` whose picture exists (a row without
/// one is logged and gets no template, so it never comes to the counter), plus food and money.
void RegisterCustomerTemplates(const std::vector<ICustomerConfig>& customers);

/// Coins in one payment.
inline constexpr int CoinsPerPayment = 6;
