#pragma once
// The game's one random source. Seeded once (--seed) it gives the same draws on every
// machine and library version: the distributions are our own code, not <random>'s.
#include <cstdint>

namespace engine {

class Random {
public:
    /// Restarts the sequence. Without a call the source is seeded from the system once.
    static void Seed(std::uint64_t seed);

    /// A float in [0, 1], both ends included (steps of 2^-24).
    static float Value();
    /// A float in [a, b], both ends included; a > b is allowed and gives [b, a].
    static float Range(float a, float b);
    /// An integer in [a, b): one of a ... b - 1. When b <= a the result is a and no draw is used.
    static int Range(int a, int b);
};

}  // namespace engine
