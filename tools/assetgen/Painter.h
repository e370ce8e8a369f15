#pragma once
// Pictures drawn by our own code: a table of named painters, each with the parameters it accepts.

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Draw.h"
#include "Manifest.h"

namespace assetgen {

/// A painter's key=value parameters from its manifest line, read with typed fallbacks.
/// Throws ManifestError (naming the line) for a value of the wrong type.
class PainterParams {
public:
    PainterParams(const std::map<std::string, std::string>& values, Origin origin);

    double Number(const std::string& name, double fallback) const;
    Colour Shade(const std::string& name, Rgb fallback, double alpha = 1.0) const;
    std::string Text(const std::string& name, const std::string& fallback) const;

private:
    const std::map<std::string, std::string>& values;
    Origin origin;
};

/// Draws onto a cleared, fully transparent w x h surface.
using PaintFn = std::function<void(cairo_t* cr, int w, int h, const PainterParams& params)>;

struct Painter {
    std::vector<std::string> params;  ///< accepted parameter names
    PaintFn paint;
};

using PainterTable = std::map<std::string, Painter, std::less<>>;

/// The painter called name, or nullptr.
const Painter* FindPainter(std::string_view name);

// Each group file fills its part of the table.
void AddScenePainters(PainterTable& table);
void AddUiPainters(PainterTable& table);
void AddPiecePainters(PainterTable& table);
void AddEffectPainters(PainterTable& table);
void AddCounterPainters(PainterTable& table);

}  // namespace assetgen
