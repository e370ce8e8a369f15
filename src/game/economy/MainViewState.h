#pragma once
// The main screen's field of the headless driver's `state` answer.

/// Adds the driver's state field "main": actionIndex, fishing (the fishing panel is shown) and
/// the texts of the labels by field name. Empty without a view.
void RegisterMainViewState();
