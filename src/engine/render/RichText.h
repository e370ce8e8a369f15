#pragma once
// Rich-text colour tags: "<color=#RRGGBB>…</color>" (also #RRGGBBAA and a few colour names),
// nested. Anything that is not a well-formed, matched colour tag is kept as plain text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    /// Colour of the innermost tag around the run; empty: the label's own colour.
    std::optional<Color> color;

    bool operator==(const TextRun&) const = default;
};

/// Splits `text` into runs of one colour; adjacent runs of the same colour are merged.
std::vector<TextRun> ParseRichText(std::string_view text);
/// The text without its (well-formed) tags.
std::string StripRichText(std::string_view text);
/// "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
