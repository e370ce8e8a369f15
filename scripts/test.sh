#!/usr/bin/env bash
# Sets up (if needed), builds and runs every test. With --sanitize: the unit tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if [ "${1:-}" = "--sanitize" ]; then
  # Set before building: the build runs the instrumented asset generator too. Leak checking is
  # off: SDL and Mesa unload libraries whose caches then read as leaks with no name to suppress.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  bash scripts/build.sh --sanitize
  ctest --test-dir build-asan --output-on-failure -j2 -E '^(integration_tests|reliability_game_tests)[.]'
else
  bash scripts/build.sh
  ctest --test-dir build --output-on-failure -j2
fi
