#pragma once
// The loading screen's fields in the headless driver's `state` answer.

/// Adds "StartLoading": {"progressSlider": the bar's value, "progressTxt": the label}, or null
/// outside the loading scene. Call once from the game's setup.
void RegisterLoadingState();
