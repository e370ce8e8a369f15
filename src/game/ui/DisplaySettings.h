#pragma once
// The player's display settings, kept in the preferences and read once at start: the size of
// the whole interface, calmer motion (no camera shake, no idle bobbing, shorter fades) and high
// contrast for the depth and quality colours. Screens ask these rather than the preferences;
// `changed` tells the open ones when the player turns a setting in the settings popup.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

class DisplaySettings {
public:
    /// The interface size in percent, in steps.
    static constexpr int MinScale = 90;
    static constexpr int MaxScale = 150;
    static constexpr int ScaleStep = 10;
    /// A fade or popup tween under calmer motion lasts this share of its normal time.
    static constexpr float CalmShare = 0.4f;

    static DisplaySettings& Single();

    /// Reads the three preferences ("UiScale", "CalmMotion", "HighContrast") and applies the scale.
    void Load();

    int UiScale() const { return uiScale; }
    /// The size in percent the window really uses: the choice, or less where a narrow window
    /// leaves the layouts too little room for it.
    int UsedScale() const;
    bool CalmMotion() const { return calmMotion; }
    bool HighContrast() const { return highContrast; }
    /// Each stores its preference and takes effect at once. The scale snaps into range and step.
    void SetUiScale(int percent);
    void SetCalmMotion(bool on);
    void SetHighContrast(bool on);

    /// `seconds` of a fade or a popup's grow and shrink, shorter under calmer motion.
    float Fade(float seconds) const { return calmMotion ? seconds * CalmShare : seconds; }

    /// The colour of depth figures on light panels ("#RRGGBB" for rich text) and on dark ones.
    const char* DepthOnLight() const;
    const char* DepthOnDark() const;
    /// A piece that broke under a too-fast stroke.
    engine::Color BrokenPiece() const;

    engine::Signal<> changed;

private:
    void ApplyScale() const;

    int uiScale = 100;
    bool calmMotion = false;
    bool highContrast = false;
};
