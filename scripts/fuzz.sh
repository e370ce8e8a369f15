#!/usr/bin/env bash
# Runs a libFuzzer target for a number of seconds: scripts/fuzz.sh TARGET SECONDS, or "all" for
# every target in turn. Targets: table save localization richtext driver path.
# The targets are built in the sanitizer build (build-asan/, clang; scripts/build.sh --sanitize). The
# seed corpus in tests/fuzz/corpus/TARGET is read but not written: inputs found along the way go to
# build-asan/fuzz/corpus/TARGET. A crash stops the run with its input in build-asan/fuzz/artifacts/;
# fix it and add the input to the seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(table save localization richtext driver path)
target=${1:-}
seconds=${2:-60}
if [ -z "$target" ] || ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET|all SECONDS   (targets: ${targets[*]})" >&2
  exit 2
fi
if [ "$target" = all ]; then
  run=("${targets[@]}")
else
  [[ " ${targets[*]} " == *" $target "* ]] || { echo "fuzz: unknown target $target (${targets[*]})" >&2; exit 2; }
  run=("$target")
fi

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash scripts/build.sh --sanitize --target "${run[@]/#/fuzz_}"

out=build-asan/fuzz
mkdir -p "$out/artifacts"
for t in "${run[@]}"; do
  mkdir -p "$out/corpus/$t"
  echo "fuzz: $t for ${seconds}s"
  log="$out/$t.log"
  if "build-asan/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$out/artifacts/$t-" \
      "$out/corpus/$t" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units)' "$log" || true
  else
    tail -n 40 "$log" >&2
    echo "fuzz: $t found a crash; its input is in $out/artifacts/ (log: $log)" >&2
    exit 1
  fi
done
