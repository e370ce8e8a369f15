#!/usr/bin/env bash
# Runs a libFuzzer target for a number of seconds: scripts/fuzz.sh TARGET SECONDS, or "all" for
# every target in turn. Targets: table save localization richtext driver path.
# Builds into build-fuzz/ with clang. The seed corpus in tests/fuzz/corpus/TARGET is read but not
# written: inputs found along the way go to build-fuzz/corpus/TARGET. A crash stops the run
# with its input in build-fuzz/artifacts/; fix it and add the input to the seed corpus.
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

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELPMOOR_FUZZ=ON -DKELPMOOR_TESTS=OFF -DKELPMOOR_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${run[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/artifacts
for t in "${run[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "fuzz: $t for ${seconds}s"
  log="build-fuzz/$t.log"
  if "build-fuzz/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$t-" \
      "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units)' "$log" || true
  else
    tail -n 40 "$log" >&2
    echo "fuzz: $t found a crash; its input is in build-fuzz/artifacts/ (log: $log)" >&2
    exit 1
  fi
done
