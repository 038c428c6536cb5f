#!/usr/bin/env bash
# Measures what the game costs the processor: the running game under Xvfb
# (CPU time per minute while idle, with a piece selected, while moves
# animate, and idle with the sound device open and with the melody playing)
# and the frame composition at board sizes 512, 1024 and 2048 (Google
# Benchmark). SECONDS per state may be given (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=${SHASHKI_BUILD:-build-perf}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSHASHKI_BENCH=ON
cmake --build "$build" -j"$(nproc)" --target shashki_perf view_bench shashki_data

export SDL_AUDIODRIVER=dummy
echo "== The game under Xvfb"
SHASHKI_DATA_DIR="$PWD/$build/data" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/src/frm_main/shashki_perf" "${1:-20}" \
  tests/review/files/long_game.pdn
echo "== Frame composition"
"$build/bench/view/view_bench" --benchmark_filter='FrameAtSize' --benchmark_min_time=0.5
