#!/usr/bin/env bash
# Builds the updater and its tools, makes the demo update site of the small product "Atlas"
# (bundles packed with vorn-bundle, one script per item, the server's Version.ini), serves it
# on 127.0.0.1, and opens the updater on it with a private home folder (build/demo/home), so
# nothing of your own configuration is touched. Press Update to run the demo update.
#
# Without a display it runs under Xvfb: it presses Update itself, waits for the run to end,
# and saves a screenshot to build/demo/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target VORNUpdater vorn-bundle vorn-script

demo=$PWD/build/demo
rm -rf "$demo" && mkdir -p "$demo/run" && chmod 700 "$demo/run"
python3 demo/serve.py --bundler build/tools/vorn-bundle --updater build/app/VORNUpdater \
  --out "$demo" --port-file "$demo/port" &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$demo/port" ] && break; sleep 0.1; done
[ -s "$demo/port" ] || { echo "the demo server did not start" >&2; exit 1; }

export HOME=$demo/home XDG_CONFIG_HOME=$demo/home/.config XDG_DATA_HOME=$demo/home/.local/share
export XDG_STATE_HOME=$demo/home/.local/state XDG_CONFIG_DIRS=$demo/etc XDG_RUNTIME_DIR=$demo/run
log=$XDG_STATE_HOME/VORN/Updater/updater.log
echo "Log: $log"
if [ -n "${DISPLAY:-}" ]; then
  "$demo/app/VORNUpdater"
  exit 0
fi

wait_for() {  # wait_for TEXT SECONDS
  for _ in $(seq $(( $2 * 10 ))); do grep -q -- "$1" "$log" 2>/dev/null && return 0; sleep 0.1; done
  echo "timed out waiting for: $1" >&2; return 1
}

# An X server of our own; -displayfd tells which display number it took.
exec 3< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r -t 20 number <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number
"$demo/app/VORNUpdater" & app=$!
trap 'kill $app $server $xvfb 2>/dev/null || true' EXIT
wait_for "must be closed before it can be updated" 30
sleep 1
# The Update button sits at 8,10 in the 657 x 381 window, which is centred on the screen.
xdotool mousemove $(( (1024 - 657) / 2 + 40 )) $(( (768 - 381) / 2 + 20 )) click 1
wait_for "	Finished" 120
sleep 1
import -window root "$demo/screenshot.png"
echo "Demo update done; screenshot saved to $demo/screenshot.png"
grep -v '^;' "$demo/install/versions.ini" | sed 's/^/  /'
