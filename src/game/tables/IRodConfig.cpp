/*
 * Builds the shop card's texts and picture key for a rod, with length as the attribute shown.
 */
#include "tables/IRodConfig.h"

#include <fmt/format.h>

#include "tables/TextLookup.h"

std::string IRodConfig::Name() const { return TextLookup::Get(fmt::format("rod_{}", id)); }

std::string IRodConfig::AttDesc() const { return fmt::format("{}\n{}", TextLookup::Get("rodDesc"), length); }

std::string IRodConfig::Icon() const { return fmt::format("Image/rod/yugan_{}", id); }

// Assumes five levels per id, counted from 1: id 1 covers levels 1 to 5, id 2 levels 6 to 10.
int IRodConfig::Progress() const { return level - 5 * id + 5; }
