#!/usr/bin/env bash
# Builds the benchmarks and measures a 1 GiB fetch against curl from the same loopback server.
# Arguments go to fetch_bench (--mib N, --rounds N, --folder DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_BENCH=ON -DVORN_GUI=OFF \
  -DVORN_TESTS=OFF > /dev/null
cmake --build build-bench --target fetch_bench
exec build-bench/bench/fetch_bench "$@"
