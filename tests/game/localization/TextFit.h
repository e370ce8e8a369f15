#pragma once
// What a label's text must keep to: the box it is drawn on. Reads the labels as the `texts`
// state lists them (box and text room in window pixels).
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/platform/Json.h"

/// Every label of `texts` whose text is wider or taller than its box, as a line to read; world
/// labels (no box) are passed over. Allowed over: a pixel for the rounding of the box's edges,
/// and half a percent of the width, as a wrapped line is measured whole (kerning, the Latin
/// run in a Chinese line) after its pieces were fitted one by one.
inline std::vector<std::string> TextMisfits(const engine::Json& texts) {
    std::vector<std::string> found;
    for (const auto& label : texts) {
        if (!label.contains("rect")) continue;
        const float w = label["rect"][2], h = label["rect"][3];
        const float textW = label["size"][0], textH = label["size"][1];
        if (textW <= w * 1.005f + 1 && textH <= h + 1) continue;
        found.push_back(fmt::format("{} = \"{}\": {:.0f}x{:.0f} px of text in a {:.0f}x{:.0f} box",
                                    label["path"].get<std::string>(), label["text"].get<std::string>(), textW, textH, w,
                                    h));
    }
    return found;
}
