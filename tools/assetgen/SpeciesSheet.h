#pragma once
// The species sheet: every species picture the build made, side by side on the water colour of
// the game, labelled with its resource key, so a reader judges them as a player sees them.

#include <filesystem>
#include <vector>

#include "Manifest.h"

namespace assetgen {

/// Resource keys of the species pictures among `pictures` ("Image/fish/..."), in manifest order.
std::vector<std::string> SpeciesKeys(const std::vector<PictureEntry>& pictures);

/// Writes the sheet of the species pictures found under `assetsRoot` to `file` (PNG).
void WriteSpeciesSheet(const std::vector<PictureEntry>& pictures, const std::filesystem::path& assetsRoot,
                       const std::filesystem::path& file);

}  // namespace assetgen
