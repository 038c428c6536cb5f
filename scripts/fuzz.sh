#!/usr/bin/env bash
# fuzz.sh [RUNS] [extra libFuzzer flags]: builds the PDN reader's fuzz
# target with clang in build-fuzz (AddressSanitizer and UBSan on, every
# library instrumented for coverage) and runs it for RUNS inputs (default
# one million), starting from the sample files in tests/pdn/files.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1000000}
shift || true
command -v clang++ >/dev/null || { echo "fuzz.sh needs clang++" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHASHKI_FUZZ=ON \
  -DSHASHKI_SANITIZE=ON -DSHASHKI_BENCH=OFF >/dev/null
cmake --build build-fuzz --target pdn_reader_fuzz -j2
corpus=build-fuzz/pdn-corpus
mkdir -p "$corpus"
cp tests/pdn/files/*.pdn "$corpus/"
build-fuzz/fuzz/pdn_reader_fuzz -runs="$runs" -max_len=4096 -print_final_stats=1 "$@" "$corpus"
