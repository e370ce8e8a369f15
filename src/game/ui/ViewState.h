#pragma once
// The screens' fields of the headless driver's `state` answer.
#include "engine/platform/Json.h"

/// Adds "views" (ViewsState), "tips" (TipsState) and "dialog" (DialogState). Call once from the
/// game's setup.
void RegisterViewState();

/// Every view of the loaded scenes, by the name of its node: whether its content is shown.
engine::Json ViewsState();
/// Texts of the toasts on screen, oldest first.
engine::Json TipsState();
/// null while no dialog is open, else {title, message, confirm, cancel}; cancel is null when
/// the dialog has no cancel button.
engine::Json DialogState();
