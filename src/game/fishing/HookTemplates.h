#pragma once
// Object templates of the hook, one per appearance tier of the hook table, under
// "prefab/hook/hook_{id}". Each holds the tier's picture "Image/hook/yugou_{id}", a circular
// trigger with a kinematic body (moved by its transform), the trail and the fishing line, the
// marker "rayPoint" that sets the wall probe's length, its own looping sound source, and the
// Hook behaviour bound to all of them. The cast sets the level record after making a copy.
#include <vector>

#include "tables/IHookConfig.h"

/// Registers one template per tier of the shipped hook table "csv/HookConfig"; an unreadable
/// or defective table is logged and registers nothing.
void RegisterHookTemplates();
/// One template per distinct `id` of `hooks`.
void RegisterHookTemplates(const std::vector<IHookConfig>& hooks);
