/*
 * Returns the condition unchanged so callers can branch on it, and logs before the assert can end
 * the process.
 */
#include "engine/core/Invariant.h"

#include <cassert>

#include "engine/core/Log.h"

namespace engine {

bool Invariant(bool holds, const char* what, const char* file, int line) {
    if (holds) return true;
    Log::Error("broken invariant at {}:{}: {}", file, line, what);
    assert(!"broken invariant, see the log");
    return false;
}

}  // namespace engine
