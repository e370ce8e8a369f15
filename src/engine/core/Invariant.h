#pragma once
// A broken invariant is a bug: a debug build stops on it at once, a release build logs it and
// the caller steps around the damage (the frame goes on, nothing is freed twice).
//   if (!Invariant(it != list.end(), "node is missing from its parent")) return;
// The caller's place comes from the compiler builtins rather than std::source_location, which
// the clang of the fuzz build cannot compile against this standard library.

namespace engine {

bool Invariant(bool holds, const char* what, const char* file = __builtin_FILE(), int line = __builtin_LINE());

}  // namespace engine
