#include "ui/DisplaySettings.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "platform/DataCenter.h"

namespace {

int Snapped(int percent) {
    const int clamped = std::clamp(percent, DisplaySettings::MinScale, DisplaySettings::MaxScale);
    const int steps =
        (clamped - DisplaySettings::MinScale + DisplaySettings::ScaleStep / 2) / DisplaySettings::ScaleStep;
    return DisplaySettings::MinScale + steps * DisplaySettings::ScaleStep;
}

}  // namespace

DisplaySettings& DisplaySettings::Single() {
    static DisplaySettings settings;
    return settings;
}

void DisplaySettings::Load() {
    uiScale = Snapped(DataCenter::GetInt("UiScale", 100));
    calmMotion = DataCenter::GetBool("CalmMotion");
    highContrast = DataCenter::GetBool("HighContrast");
    ApplyScale();
}

void DisplaySettings::SetUiScale(int percent) {
    uiScale = Snapped(percent);
    DataCenter::SetInt("UiScale", uiScale);
    ApplyScale();
    changed();
}

void DisplaySettings::SetCalmMotion(bool on) {
    calmMotion = on;
    DataCenter::SetBool("CalmMotion", on);
    changed();
}

void DisplaySettings::SetHighContrast(bool on) {
    highContrast = on;
    DataCenter::SetBool("HighContrast", on);
    changed();
}

// Orange on cream and gold on brown read well for most eyes; the contrast pair is darker and
// brighter still, and tells the two apart without hue.
const char* DisplaySettings::DepthOnLight() const { return highContrast ? "#8A2E00" : "#E37D23"; }

const char* DisplaySettings::DepthOnDark() const { return highContrast ? "#FFFF66" : "#F5D62E"; }

// Red is lost to red-green colour blindness on the fish's own colours; magenta is not.
engine::Color DisplaySettings::BrokenPiece() const {
    return highContrast ? engine::Color{1, 0, 1, 1} : engine::Color{1, 0, 0, 1};
}

// The HUD reflows down to a canvas of this size (its column wraps, the best depth and the walk
// buttons move); popups shrink to fit whatever is left. Below it the HUD's widgets could not keep
// clear of each other and of the customer's name, so a 4:3 screen stops growing at 120 %.
constexpr engine::Vec2 SmallestCanvas{1200, 720};

void DisplaySettings::ApplyScale() const {
    engine::Canvas::SetMinimumSize(SmallestCanvas);
    engine::Canvas::SetUiScale(static_cast<float>(uiScale) / 100.0f);
}
