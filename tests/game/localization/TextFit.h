#pragma once
// What a label's text must keep to: the box it is drawn on. Reads the labels as the `texts`
// state lists them (box and text room in window pixels).
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/platform/Json.h"

/// Every label of `texts` whose text is wider or taller than its box, as a line to read; world
/// labels (no box) are passed over. One pixel is allowed for the rounding of the box's edges.
inline std::vector<std::string> TextMisfits(const engine::Json& texts) {
    constexpr float slack = 1.0f;
    std::vector<std::string> found;
    for (const auto& label : texts) {
        if (!label.contains("rect")) continue;
        const float w = label["rect"][2], h = label["rect"][3];
        const float textW = label["size"][0], textH = label["size"][1];
        if (textW <= w + slack && textH <= h + slack) continue;
        found.push_back(fmt::format("{} = \"{}\": {:.0f}x{:.0f} px of text in a {:.0f}x{:.0f} box",
                                    label["path"].get<std::string>(), label["text"].get<std::string>(), textW, textH, w,
                                    h));
    }
    return found;
}
