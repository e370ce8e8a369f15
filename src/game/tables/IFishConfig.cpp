/*
 * Derives a species' display name and picture key; type 1, id 7 gives "Image/fish/1/7".
 */
#include "tables/IFishConfig.h"

#include <fmt/format.h>

#include "tables/TextLookup.h"

std::string IFishConfig::FishName() const { return TextLookup::Get(name); }

std::string IFishConfig::FishIcon() const { return fmt::format("Image/fish/{}/{}", type, id); }
