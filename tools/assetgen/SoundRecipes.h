#pragma once
// The named sound recipes that the sound manifest refers to (synth:<recipe>).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Synth.h"

namespace assetgen {

struct SoundRecipe {
    double seconds = 0.5;  ///< natural length; a loop's length is fixed by its content
    bool loops = false;    ///< seamless loop (music, the reel) instead of a one-shot
    double peakDb = -1.5;  ///< loudness target of the finished sound, dBFS
    /// Raw sound for a length in seconds (may ring past it; the finishing step trims or folds).
    std::function<Buffer(double seconds)> make;
};

using RecipeTable = std::map<std::string, SoundRecipe, std::less<>>;

/// The recipe called name, or nullptr.
const SoundRecipe* FindRecipe(std::string_view name);

/// Loop length in samples of a looping recipe's sound (its natural length).
std::size_t LoopSamples(const SoundRecipe& recipe);

/// The finished sound: one-shots at `seconds` (the recipe's own when absent) with faded edges;
/// loops folded to their exact length; both normalised to the recipe's peak.
Buffer RenderSound(const SoundRecipe& recipe, std::optional<double> seconds);

/// MIDI note number to Hz (69 = A4 = 440 Hz).
double NoteHz(double midi);

void AddEffectRecipes(RecipeTable& table);
void AddMusicRecipes(RecipeTable& table);

}  // namespace assetgen
