#pragma once
// The star bar puts each box at its condition's place, so boxes of close conditions (3 and 8
// stars of 94) would cover each other at the bar's start. A box too close to the one before it
// is drawn smaller in the row above the bar; its place on the bar
// (its anchored position) does not change.
#include <vector>

#include "engine/core/NodeRef.h"

namespace StarsBarLayout {

/// Share of its size a lifted box is drawn at.
inline constexpr float LiftedScale = 0.75f;
/// Canvas units between a lifted box's centre and the bar's centre line.
inline constexpr float LiftedRise = 66;
/// Canvas units kept between two boxes of one row.
inline constexpr float Gap = 4;

/// Lays out `boxes` (in bar order, placed on the bar): each goes down on the bar when clear
/// of the last box there, else up when clear of the last lifted one, else down regardless.
void Unclutter(const std::vector<engine::NodeRef>& boxes);
/// True when the box is drawn in the row above the bar.
bool Lifted(const engine::Node& box);

}  // namespace StarsBarLayout
