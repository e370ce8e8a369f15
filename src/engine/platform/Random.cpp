#include "engine/platform/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

// Uniform in [0, span] by rejection, so that no value is favoured.
std::uint64_t UpTo(std::uint64_t span) {
    auto& engine = Engine();
    if (span == UINT64_MAX) return engine();
    const std::uint64_t count = span + 1;
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % count + 1) % count;
    std::uint64_t draw;
    do {
        draw = engine();
    } while (draw > limit);
    return draw % count;
}

constexpr std::uint64_t FloatSteps = std::uint64_t{1} << 24;

}  // namespace

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

float Random::Value() { return static_cast<float>(static_cast<double>(UpTo(FloatSteps)) / FloatSteps); }

float Random::Range(float a, float b) {
    const double t = static_cast<double>(UpTo(FloatSteps)) / FloatSteps;
    // Weighted this way, t = 0 and t = 1 give a and b exactly; the clamp keeps rounding
    // in between from stepping outside.
    const auto value = static_cast<float>(a * (1.0 - t) + b * t);
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a - 1);
    return static_cast<int>(a + static_cast<std::int64_t>(UpTo(span)));
}

}  // namespace engine
