#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)"

# The game reads its pictures and sounds from ./data and keeps its settings
# in the directory it starts in: the build directory holds both.
cd "$build"
if [ -x ./src/frm_main/shashki ]; then
  exec ./src/frm_main/shashki "$@"
fi
exec ./src/cli/shashki-engine "${@:---help}"
