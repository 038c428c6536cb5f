#!/usr/bin/env bash
# Regenerates docs/screenshot.png: the game window under Xvfb with the
# protocol panel open, after a few moves and with a piece selected.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=${SHASHKI_BUILD:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target shashki_screenshot shashki_data

mkdir -p docs
export SDL_AUDIODRIVER=dummy
# The sanitizer build keeps Qt's start-up allocations until exit.
export ASAN_OPTIONS=detect_leaks=0
SHASHKI_DATA_DIR="$PWD/$build/data" \
  xvfb-run -a -s "-screen 0 1024x768x24" "$build/src/frm_main/shashki_screenshot" docs/screenshot.png
echo "wrote docs/screenshot.png"
