#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and runs each for
# the given number of seconds (default 30) on its seed corpus, one after the other. Prints
# one summary line per target and exits non-zero when any target found something (a crash,
# a failed check, a leak, a hang of more than 25 s, a sanitizer report).
#   fuzz/run.sh [SECONDS] [TARGET...]
# Environment: FUZZ_BUILD (build folder, default build-fuzz); FUZZ_SKIP_BUILD=1 runs what is
# built, so several runs can share one build; FUZZ_ARGS adds libFuzzer options.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}; shift || true
build=${FUZZ_BUILD:-build-fuzz}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(sed -n 's/^vorn_fuzz(\([a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt))

if [ "${FUZZ_SKIP_BUILD:-0}" != 1 ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVORN_FUZZ=ON -DVORN_GUI=OFF -DVORN_TESTS=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
fi

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p "$build/artifacts" "$build/logs"
failed=()
for t in "${targets[@]}"; do
  name=${t%_fuzz}
  work=$build/corpus/$name   # what the run adds; the seeds under fuzz/corpus stay as they are
  log=$build/logs/$t.log
  mkdir -p "$work"
  rm -f "$build/artifacts/$t-"*
  echo "== $t for ${seconds}s (log: $log)"
  rc=0
  # shellcheck disable=SC2086
  "$build/fuzz/$t" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t-" ${FUZZ_ARGS:-} "$work" "fuzz/corpus/$name" \
    >"$log" 2>&1 || rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 || true)
  artifacts=$(ls "$build/artifacts" | grep "^$t-" || true)
  if [ "$rc" -ne 0 ] || [ -n "$artifacts" ]; then
    failed+=("$t")
    echo "FAIL $t: exit $rc after ${runs:-?} runs; input: ${artifacts:-none}"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|[a-z_]+_fuzz: )|runtime error|deadly signal|timeout' "$log" \
      | head -20 || true
  else
    echo "ok   $t: ${runs:-?} runs in ${seconds}s, ${cov:-cov: ?}, corpus $(ls "$work" | wc -l) new"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found something in: ${failed[*]} (inputs under $build/artifacts)"
  exit 1
fi
