#!/usr/bin/env bash
# Builds the updater and opens it on a demo configuration in a private home folder
# (build/demo/home), so nothing of the user's own configuration is touched.
# Without a display it runs under Xvfb for a few seconds and saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

demo=$PWD/build/demo
rm -rf "$demo/home"
mkdir -p "$demo/home/.config/Trevandel" "$demo/product"
cat > "$demo/product/update.ini" <<INI
[Program]
Path=Program/UpdateScript.txt
localpath=$demo/product/atlas
NeedUpdate=No
Title=Program
Version=2
[Help]
Path=Help/UpdateScript.txt
localpath=$demo/product/help/atlas.html
NeedUpdate=Yes
Title=Help
Version=7
[NewFolders]
Path=NewFolders/UpdateScript.txt
localpath=$demo/product/data/
NeedUpdate=Yes
Title=New Folders
Version=4
INI
printf '[Program]\nPRGV=1\n' > "$demo/product/versions.ini"
cat > "$demo/home/.config/Trevandel/Updater.conf" <<INI
[Software\\Trevandel\\Updater]
PrgName=Atlas
UDaterINIPath=$demo/product/update.ini
VersionINIPath=$demo/product/versions.ini
INI

export HOME=$demo/home XDG_CONFIG_HOME=$demo/home/.config XDG_DATA_HOME=$demo/home/.local/share
export XDG_STATE_HOME=$demo/home/.local/state XDG_CONFIG_DIRS=$demo/etc
if [ -n "${DISPLAY:-}" ]; then
  exec build/app/VORNUpdater
fi
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  build/app/VORNUpdater & pid=$!
  sleep 3
  import -window root "'"$demo"'/screenshot.png"
  kill $pid'
echo "No display: screenshot saved to $demo/screenshot.png"
echo "Log: $XDG_STATE_HOME/VORN/Updater/updater.log"
