#!/usr/bin/env bash
# Fails when a C++ source differs from .clang-format, and says how to fix it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.inc' 2>/dev/null || find src tests tools bench fuzz -name '*.cpp' -o -name '*.h')
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/shashki-format.log; then
    grep -o '^[^:]*' /tmp/shashki-format.log | sort -u | head -20 | sed 's/^/differs from .clang-format: /'
    echo "Fix with: clang-format -i \$(git ls-files '*.cpp' '*.h' '*.inc')"
    exit 1
fi
echo "formatting: as .clang-format says"
