#!/usr/bin/env bash
# Builds the Debian package of the game (a Release build of the game, the
# engine and their data) into build-package/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=build-package
# The package needs only what the build step below made, not the tests.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSHASHKI_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build "$build" -j"$(nproc)" --target shashki shashki-engine shashki_data shashki_desktop_files
(cd "$build" && cpack -G DEB)
ls "$build"/shashki_*.deb
