#!/usr/bin/env bash
# Soak: MINUTES of game time (default 10) of automatic play in the sanitizer build, casts back to
# back with the bag emptied and bait added by the debug commands. Fails when an error is logged,
# the game stops answering, or resident memory grows after the first minute by more than
# 16 MiB + 10 %. Prints the memory figures per game minute.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
[[ "$minutes" =~ ^[0-9]+$ ]] && [ "$minutes" -ge 2 ] || { echo "usage: scripts/soak.sh MINUTES (at least 2)" >&2; exit 2; }
# A small quarantine: the default 256 MiB of freed blocks held back would read as growth.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:quarantine_size_mb=8 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
[ -n "${SOAK_SKIP_BUILD:-}" ] || bash scripts/build.sh --sanitize --target kelpmoor >/dev/null
game=build-asan/kelpmoor

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
coproc GAME { exec "$game" --headless --drive - --data-dir "$data" --seed 7 --debug --clock "2026-03-01 08:00:00" 2>"$data/stderr.log"; }
pid=$GAME_PID
answer=""
send() {
  echo "$1" >&"${GAME[1]}"
  if ! read -r -t 600 answer <&"${GAME[0]}"; then
    echo "soak: no answer to \"$1\"" >&2
    tail -n 20 "$data/stderr.log" >&2
    exit 1
  fi
}
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }

send "until MainView/mainPanel/action timeout 10"
[[ "$answer" == ok* ]] || { echo "soak: the boat never came: $answer" >&2; tail -n 20 "$data/stderr.log" >&2; exit 1; }
send "wait 0.5"
casts=0
clock=0
next_sample=60
declare -a samples=()
start=$(date +%s)
while [ "${clock%.*}" -lt $((minutes * 60)) ]; do
  send "click MainView/mainPanel/editorPanel/ClickClearFish"
  send "click MainView/mainPanel/editorPanel/ClickAddBait"
  send "click MainView/mainPanel/action"
  send "until Canvas/ResultView/**/btnOK timeout 180"
  [[ "$answer" == ok* ]] || { echo "soak: cast $casts did not end: $answer" >&2; tail -n 20 "$data/stderr.log" >&2; exit 1; }
  send "click Canvas/ResultView/**/btnOK"
  send "wait 1"
  clock=${answer#ok t=}
  casts=$((casts + 1))
  while [ "${clock%.*}" -ge "$next_sample" ]; do
    samples+=("$(rss)")
    echo "soak: minute $((next_sample / 60)) of game time: ${samples[-1]} KiB resident, $casts casts"
    next_sample=$((next_sample + 60))
  done
done
send "quit"
wait "$pid" || { echo "soak: the game exited with an error" >&2; tail -n 20 "$data/stderr.log" >&2; exit 1; }

errors=$(grep -c '\[error\]' "$data/stderr.log" || true)
first=${samples[0]}
last=${samples[-1]}
peak=$first
for s in "${samples[@]}"; do [ "$s" -gt "$peak" ] && peak=$s; done
allowed=$((first + 16384 + first / 10))
echo "soak: $minutes min of game time in $(( $(date +%s) - start )) s, $casts casts; resident after minute 1: $first KiB, at the end: $last KiB, peak: $peak KiB (allowed $allowed KiB); errors logged: $errors"
if [ "$errors" -ne 0 ]; then grep '\[error\]' "$data/stderr.log" | head -n 20 >&2; exit 1; fi
[ "$peak" -le "$allowed" ] || { echo "soak: resident memory grew after the first minute" >&2; exit 1; }
