#pragma once
// Reads every manifest of a folder and writes the pictures and sounds they list.

#include <filesystem>
#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

/// The name of the sound manifest inside the manifest folder; every other *.txt lists pictures.
inline constexpr const char* kSoundManifest = "sounds.txt";

struct Manifests {
    std::vector<PictureEntry> pictures;
    std::vector<SoundEntry> sounds;
};

/// Parses every *.txt of dir (in name order). Throws ManifestError at the first bad line, also
/// for a resource key listed twice (naming both lines) or a file that cannot be read.
Manifests LoadManifests(const std::filesystem::path& dir);

struct GenerateOptions {
    std::filesystem::path manifestDir;
    std::filesystem::path artDir;      ///< folder of <icon>.svg
    std::filesystem::path assetsRoot;  ///< output root; <key>.png and <key>.wav go below it
    int threads = 2;
};

/// Checks every line first (painters, parameters, icons, recipes), then writes everything.
/// Returns the number of files written. Throws ManifestError or std::runtime_error.
int Generate(const GenerateOptions& options);

}  // namespace assetgen
