#pragma once
// What the heads-up display adds to a cast so that it reads at a glance: toasts move to the
// upper third while the hook is under water (they would cover it at the centre), and every
// catch pops a "+1" over the catch counter with a chime that climbs with each catch of the cast.
#include <string>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace CastJuice {

/// Canvas units the toasts rise during a cast: from the centre to the upper third.
inline constexpr float ToastLift = 330;
/// The chime climbs for this many catches, then stays at its top note.
inline constexpr int ChimeSteps = 5;

/// Moves the toast layer up while `fishing`, back to the centre otherwise.
void LiftToasts(bool fishing);
/// "+1" rising from `counter` and the chime of the `catchNumber`th catch of the cast (1 the first).
void PopCatch(engine::Text& counter, int catchNumber);
/// The sound name of the chime of the `catchNumber`th catch.
std::string ChimeName(int catchNumber);

}  // namespace CastJuice
