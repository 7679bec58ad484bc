#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and runs each for
# the given number of seconds (default 30) on its seed corpus.
#   fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}; shift || true
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORN_FUZZ=ON -DVORN_GUI=OFF -DVORN_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(sed -n 's/^vorn_fuzz(\([a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt))
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for t in "${targets[@]}"; do
  corpus=fuzz/corpus/${t%_fuzz}
  work=$build/corpus/${t%_fuzz}
  mkdir -p "$work" "$build/artifacts"
  echo "== $t for ${seconds}s"
  "$build/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t-" "$work" "$corpus" 2>&1 | grep -E '^(stat::number_of_executed_units|stat::peak_rss|#.*DONE|==.*ERROR|SUMMARY)' || true
  [ -z "$(ls "$build/artifacts" | grep "^$t-" || true)" ] || { echo "$t found a crash"; exit 1; }
done
