/*
 * Asks glibc to trim the heap, keeping no extra padding on top.
 */
#include "engine/platform/Memory.h"

#include <malloc.h>

namespace engine {

void Memory::ReturnFreed() { malloc_trim(0); }

}  // namespace engine
