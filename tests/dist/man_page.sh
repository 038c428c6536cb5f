#!/usr/bin/env bash
# man_page.sh PAGE: the game's manual names what the player finds in the
# menus and on the board: every item below, with its Russian caption as the
# window shows it (the page writes Cyrillic as \[uXXXX] escapes).
set -euo pipefail
text=$(perl -CS -0pe 's/\\\[u([0-9A-F]{4})\]/chr(hex($1))/ge; s/\s+/ /g' "$1")
missing=0
for phrase in "Опции → Часы" "5 + 3" "15 + 10" "1 минута на ход" "Без часов" \
              "Игра → Сдаться" "Игра → Предложить ничью" \
              "Игра → Расстановка" "Расстановка → Ставить" "right click empties"; do
  if [[ "$text" != *"$phrase"* ]]; then
    echo "the manual does not name: $phrase" >&2
    missing=1
  fi
done
exit $missing
