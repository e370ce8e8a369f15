#pragma once
// A broken invariant is a bug: a debug build stops on it at once, a release build logs it and
// the caller steps around the damage (the frame goes on, nothing is freed twice).
//   if (!Invariant(it != list.end(), "node is missing from its parent")) return;
#include <source_location>

namespace engine {

bool Invariant(bool holds, const char* what, std::source_location where = std::source_location::current());

}  // namespace engine
