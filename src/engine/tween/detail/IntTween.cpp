#include "engine/tween/detail/IntTween.h"

#include <cmath>
#include <utility>

namespace engine::detail {

IntTween::IntTween(std::function<int()> getter, std::function<void(int)> setter, int end, float duration)
    : getter(std::move(getter)), setter(std::move(setter)), end(end), duration(duration > 0 ? duration : 0) {}

void IntTween::Begin() {
    if (getter) start = getter();
}

void IntTween::Render(double local, double cycle, bool backward) {
    if (!setter) return;
    const double k = Progress(local, cycle, backward);
    // Halves go to the even neighbour, like the game's other roundings.
    setter(static_cast<int>(std::nearbyint(start + (static_cast<double>(end) - start) * k)));
}

}  // namespace engine::detail
