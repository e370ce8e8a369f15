#pragma once
// The grow-in and shrink-away of the album's two small popups, with the guard against a second
// tap while either runs.
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

namespace AlbumPopup {

inline constexpr float Seconds = 0.2f;

/// `panel` grows from 0 to 1; `isWaiting` is set until it has.
void Grow(engine::Component& owner, engine::Node& panel, bool& isWaiting);
/// Unless `isWaiting`: `panel` shrinks to 0, then the owner's node is deactivated.
void Shrink(engine::Component& owner, engine::Node& panel, bool& isWaiting);

}  // namespace AlbumPopup
