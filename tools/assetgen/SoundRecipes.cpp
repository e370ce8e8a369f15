/*
 * Looks recipes up in a table built once, on first use, and finishes their raw sound. Loops are
 * folded to an exact length; one-shots are cut or padded, then faded. Normalising comes last in
 * both paths.
 */
#include "SoundRecipes.h"

#include <cmath>

namespace assetgen {

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

const SoundRecipe* FindRecipe(std::string_view name) {
    static const RecipeTable table = [] {
        RecipeTable t;
        AddEffectRecipes(t);
        AddMusicRecipes(t);
        return t;
    }();
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

std::size_t LoopSamples(const SoundRecipe& recipe) { return SamplesFor(recipe.seconds); }

Buffer RenderSound(const SoundRecipe& recipe, std::optional<double> seconds) {
    if (recipe.loops) {
        // A loop ignores the requested `seconds`. Folding adds the tail onto the start and can
        // raise the peak, so it has to come before normalising.
        Buffer buf = recipe.make(recipe.seconds);
        FoldLoop(buf, LoopSamples(recipe));
        NormalisePeak(buf, recipe.peakDb);
        return buf;
    }
    double length = seconds.value_or(recipe.seconds);
    Buffer buf = recipe.make(length);
    buf.resize(SamplesFor(length), 0.0f);
    FadeEdges(buf, 0.003);
    NormalisePeak(buf, recipe.peakDb);
    return buf;
}

}  // namespace assetgen
