#pragma once
// A count of the changes that can move, show or hide a widget: on nodes the widget pass has
// placed (and their new or shown children), nodes made, re-parented, reordered, moved, shown,
// hidden or freed, components added, enabled, disabled or destroyed; canvases shown or hidden;
// widget settings. A pass over the widgets that saw the same count
// would find the same thing, so it may reuse what it found. The count is the current world's
// (a new world starts afresh, with nothing found yet); with no world it stays 0. Main thread
// only.
#include <cstdint>

namespace engine::detail {

std::uint64_t SceneRevision();
void SceneChanged();
/// The count of the changes above that can change what takes the pointer: all of them but the
/// moves of widgets with nothing below them that takes it.
std::uint64_t HitRevision();
/// Counts a change that moves only what is drawn.
void DrawOnlyChanged();

/// Stores `value` and counts a change when it differs.
template <typename T>
void SetCounted(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SceneChanged();
}

}  // namespace engine::detail
