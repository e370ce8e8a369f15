/*
 * Looks painters up by name in a shared table and reads their parameters as numbers, colours or
 * text. The group functions fill the table on the first lookup, and it is const afterwards, so
 * pointers into it stay valid. A missing parameter gives the caller's fallback, while a malformed
 * one throws with the manifest origin.
 */
#include "Painter.h"

#include <charconv>
#include <cmath>

namespace assetgen {

// Keeps a reference to the map, so the map must outlive this object.
PainterParams::PainterParams(const std::map<std::string, std::string>& values, Origin origin)
    : values(values), origin(std::move(origin)) {}

double PainterParams::Number(const std::string& name, double fallback) const {
    auto it = values.find(name);
    if (it == values.end()) return fallback;
    double value = 0;
    const std::string& text = it->second;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" parses as 12 but stops early, so the end pointer is checked too; from_chars also
    // accepts "inf" and "nan", which isfinite rejects.
    if (ec != std::errc{} || ptr != text.data() + text.size() || !std::isfinite(value)) {
        throw ManifestError(origin, "parameter " + name + "='" + text + "' is not a number");
    }
    return value;
}

Colour PainterParams::Shade(const std::string& name, Rgb fallback, double alpha) const {
    auto it = values.find(name);
    if (it == values.end()) return ToColour(fallback, alpha);
    auto rgb = ParseColour(it->second);
    if (!rgb) throw ManifestError(origin, "parameter " + name + "='" + it->second + "' is not #RRGGBB");
    return ToColour(*rgb, alpha);
}

std::string PainterParams::Text(const std::string& name, const std::string& fallback) const {
    auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
}

const Painter* FindPainter(std::string_view name) {
    static const PainterTable table = [] {
        PainterTable t;
        AddScenePainters(t);
        AddUiPainters(t);
        AddPiecePainters(t);
        AddEffectPainters(t);
        AddCounterPainters(t);
        return t;
    }();
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace assetgen
