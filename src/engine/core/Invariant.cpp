#include "engine/core/Invariant.h"

#include <cassert>

#include "engine/core/Log.h"

namespace engine {

bool Invariant(bool holds, const char* what, std::source_location where) {
    if (holds) return true;
    Log::Error("broken invariant at {}:{}: {}", where.file_name(), where.line(), what);
    assert(!"broken invariant, see the log");
    return false;
}

}  // namespace engine
