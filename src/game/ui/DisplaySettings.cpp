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

namespace {

// The smallest canvas the HUD reflows into (its column wraps; the best depth, the walk buttons,
// the corner and side buttons move); popups shrink to fit whatever is left. It needs 1200 units
// across, so a 4:3 window grows to 120 %. Up to 16:9 the world is framed so wide that the
// customer's name and the guide's hint take the room the widgets would move to, and the canvas
// keeps 831 units of height (130 %); from 2.1:1 on, 720 (150 %); between, the height eases down.
engine::Vec2 SmallestCanvas(float aspect) {
    constexpr float Width = 1200, Tall = 831, Short = 720, TallUpTo = 1.8f, ShortFrom = 2.1f;
    const float t = std::clamp((aspect - TallUpTo) / (ShortFrom - TallUpTo), 0.0f, 1.0f);
    return {Width, Tall + (Short - Tall) * t};
}

}  // namespace

void DisplaySettings::ApplyScale() const {
    engine::Canvas::SetMinimumSize(SmallestCanvas);
    engine::Canvas::SetUiScale(static_cast<float>(uiScale) / 100.0f);
}
