#!/usr/bin/env bash
# Regenerates docs/gallery/*.png: the game window under Xvfb with each of
# the board aids of the menu "Вид" switched on, both variants, either colour.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${SHASHKI_BUILD:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target shashki_gallery shashki_data

mkdir -p docs/gallery
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0
SHASHKI_DATA_DIR="$PWD/$build/data" \
  xvfb-run -a -s "-screen 0 1024x768x24" "$build/src/frm_main/shashki_gallery" docs/gallery
echo "wrote docs/gallery"
