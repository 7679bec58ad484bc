#!/usr/bin/env bash
# Unpacking benchmark: makes a bundle with one 1 GiB member and one with 10,000 small
# files (packed by vorn-bundle), unpacks each with the bundle reader and with a plain zlib
# loop, and prints speeds, their ratio and peak memory. Everything it writes is deleted.
#   bench/bundle_bench.sh            (BIG_BYTES, SMALL_COUNT, ROUNDS, ONE_THREAD and TMPDIR
#                                     may be set)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_GUI=OFF -DVORN_TESTS=OFF \
  -DVORN_BENCH=ON >/dev/null
nice cmake --build "$build" --target bundle_bench vorn-bundle >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/vorn-bundle-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
bench="$build/bench/bundle_bench"
tool="$build/tools/vorn-bundle"

mkdir -p "$work/big" "$work/small"
"$bench" make-data "$work/big/big.dat" "${BIG_BYTES:-1073741824}"
"$tool" pack -C "$work/big" "$work/one-big-member.bin" big.dat
rm -rf "$work/big"
"$bench" make-tree "$work/small" "${SMALL_COUNT:-10000}"
"$tool" pack -C "$work/small" "$work/small-files.bin" .
rm -rf "$work/small"

"$bench" run "$work/out" "$work/one-big-member.bin" "$work/small-files.bin"

# The whole tool as a publisher runs it, for its peak memory.
if [ -x /usr/bin/time ]; then
  /usr/bin/time -f "vorn-bundle extract of the 1 GiB member: %e s, peak %M KiB" \
    "$tool" extract "$work/one-big-member.bin" "$work/tool-out" >/dev/null
fi
