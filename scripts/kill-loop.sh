#!/usr/bin/env bash
# The kill loop for any number of runs: scripts/kill-loop.sh N (default 30). Builds first, then
# starts the real game N times in one data folder, SIGKILLs it at random moments and right as a
# save's temporary file or backup link appears, and checks every restart finds a saved state.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
[[ "$runs" =~ ^[0-9]+$ ]] && [ "$runs" -gt 0 ] || { echo "usage: scripts/kill-loop.sh N" >&2; exit 2; }
bash scripts/build.sh --target reliability_game_tests >/dev/null
KELPMOOR_KILL_LOOPS=$runs build/tests/reliability_game_tests --gtest_filter='KillLoop.*'
