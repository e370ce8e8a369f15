/*
 * Builds the texts and picture key that the shop card shows for a hook from the row's id, level
 * and damage.
 */
#include "tables/IHookConfig.h"

#include <fmt/format.h>

#include "tables/TextLookup.h"

std::string IHookConfig::Name() const { return TextLookup::Get(fmt::format("hook_{}", id)); }

std::string IHookConfig::AttDesc() const { return fmt::format("{}\n{}", TextLookup::Get("hookDesc"), damage); }

std::string IHookConfig::Icon() const { return fmt::format("Image/hook/yugou_{}", id); }

// Tiers are five levels long: with id 2, level 6 gives 6 - 10 + 5 = 1 and level 10 gives 5.
int IHookConfig::Progress() const { return level - 5 * id + 5; }
