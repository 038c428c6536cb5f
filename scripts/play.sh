#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
# Only what the game needs: the window, the engine and the generated
# pictures and sounds; the tests and benchmarks are left for scripts/test.sh.
cmake --build "$build" -j"$(nproc)" --target shashki shashki-engine shashki_data

# The game finds its data in the build folder from wherever it starts; it
# keeps its settings in ~/.config/shashki and saved games in the documents
# folder.
exec "$build/src/frm_main/shashki" "$@"
