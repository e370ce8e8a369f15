#pragma once
// The bag's sizes in one place. "Capacity" is always the current size of a player's bag
// (GameData::MaxBagCapacity, the record's bagCapacity); the ceiling is the largest any bag
// grows to.
namespace BagRules {

/// A new record's bag: unprepared fish it holds.
inline constexpr int BaseCapacity = 10;
/// What one expansion (a rewarded advertisement) adds.
inline constexpr int ExpansionStep = 10;
/// A record that keeps the doubled bag starts from this size instead of the base.
inline constexpr int DoubledCapacity = 2 * BaseCapacity;
/// The largest bag; no expansion is offered at this size.
inline constexpr int CapacityCeiling = 50;

/// Expansions a bag of `capacity` stands for (0 for the base bag).
constexpr int ExpansionsOf(int capacity) { return (capacity - BaseCapacity) / ExpansionStep; }
/// Expansions from the base bag to the ceiling.
inline constexpr int MostExpansions = ExpansionsOf(CapacityCeiling);

}  // namespace BagRules
