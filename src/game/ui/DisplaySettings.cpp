#include "ui/DisplaySettings.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "platform/DataCenter.h"
#include "scenes/SceneryLayout.h"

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

int DisplaySettings::UsedScale() const {
    return static_cast<int>(std::lround(engine::Canvas::EffectiveUiScale() * 100.0f));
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

// The smallest canvas the HUD reflows into (its column wraps; the best depth, the walk and side
// buttons move; on a wide screen the deck is framed lower, under the top row); popups reflow or
// shrink to fit whatever is left. Where the view is wide (over 3:2) the HUD needs 1280 units
// across and 720 of height, so 16:9 and wider reach 150 %. A narrower view frames the deck
// smaller with the customer near the right edge: the column, the walk buttons and the action
// button then share one band and need 1200 units across, and the top row 831 of height, so 4:3
// grows to 120 %.
engine::Vec2 SmallestCanvas(float aspect) {
    if (aspect > SceneryLayout::WideFrom) return {1280, 720};
    return {1200, 831};
}

}  // namespace

void DisplaySettings::ApplyScale() const {
    engine::Canvas::SetMinimumSize(SmallestCanvas);
    engine::Canvas::SetUiScale(static_cast<float>(uiScale) / 100.0f);
}
