/*
 * Builds the shop card's texts and picture key for a hook material from its id and maxFishCount.
 */
#include "tables/IHookMatConfig.h"

#include <fmt/format.h>

#include "tables/TextLookup.h"

std::string IHookMatConfig::Name() const { return TextLookup::Get(fmt::format("hookMat_{}", id)); }

std::string IHookMatConfig::AttDesc() const {
    return fmt::format("{}\n{}", TextLookup::Get("hookMatDesc"), maxFishCount);
}

std::string IHookMatConfig::Icon() const { return fmt::format("Image/hookMat/cailiao_{}", id); }

// The card reads -1 as no progress bar, so 0 would not do here.
int IHookMatConfig::Progress() const { return -1; }
