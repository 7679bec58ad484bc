#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite twice: once in a plain
# build and once under AddressSanitizer + UBSan; then runs each fuzz target for 30 s.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DVORN_SANITIZE=ON

# Each fuzz target for 30 s on its seeds (clang, libFuzzer, ASan + UBSan in build-fuzz/);
# any finding fails the run.
bash fuzz/run.sh 30
