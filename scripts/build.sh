#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with --sanitize: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets included). Further arguments go to cmake --build.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  flags+=(-DCMAKE_CXX_COMPILER=clang++ -DKELPMOOR_SANITIZE=ON -DKELPMOOR_FUZZ=ON -DKELPMOOR_BENCH=OFF
    -DCMAKE_BUILD_TYPE=Debug)
  # The build runs the instrumented asset generator, whose fontconfig caches read as leaks.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
  shift
fi
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" "$@"
