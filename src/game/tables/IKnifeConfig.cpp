/*
 * Builds the shop card's texts and picture key for a knife; of its two attributes the card's text
 * names damage, not speed.
 */
#include "tables/IKnifeConfig.h"

#include <fmt/format.h>

#include "tables/TextLookup.h"

std::string IKnifeConfig::Name() const { return TextLookup::Get(fmt::format("knife_{}", id)); }

std::string IKnifeConfig::AttDesc() const { return fmt::format("{}\n{}", TextLookup::Get("knifeDesc"), damage); }

std::string IKnifeConfig::Icon() const { return fmt::format("Image/knife/dao_{}", id); }

// With id 3, level 12 gives 12 - 15 + 5 = 2, the second step.
int IKnifeConfig::Progress() const { return level - 5 * id + 5; }
