#!/usr/bin/env bash
# play_pdn.sh ENGINE: a game played with --pdn prints the same transcript as
# without it, and the file it writes replays with `pdn` to the same number of
# moves as the game's history.
engine=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The opening of a level-4 game with captures on both sides.
moves='G3:H4\nE3:F4\nC3:D4\nH4+F6\nF2:E3\n'
printf '%b' "$moves" | "$engine" play --level 4 >"$dir/plain" || exit 1
printf '%b' "$moves" | "$engine" play --level 4 --pdn "$dir/game.pdn" >"$dir/with" || exit 1
cmp -s "$dir/plain" "$dir/with" || { echo "transcripts differ:"; diff "$dir/plain" "$dir/with"; exit 1; }
history=$(sed -n 's/^end .*history=\([0-9]*\).*/\1/p' "$dir/plain")
"$engine" pdn "$dir/game.pdn" >"$dir/replayed" || { cat "$dir/replayed" "$dir/game.pdn"; exit 1; }
grep -qx "game 1: $history moves ok result \*" "$dir/replayed" ||
  { echo "expected $history moves:"; cat "$dir/replayed" "$dir/game.pdn"; exit 1; }
grep -q '^\[Black "Начинающий"\]$' "$dir/game.pdn" || { echo "no level as Black:"; cat "$dir/game.pdn"; exit 1; }
# A saved game that cannot be written fails the run, as a PDN file would.
printf '%b' "$moves" | "$engine" play --level 4 --save "$dir/no/such/folder/game.dv" >/dev/null 2>"$dir/err"
status=$?
{ [ $status = 2 ] && grep -q "cannot write $dir/no/such/folder/game.dv" "$dir/err"; } ||
  { echo "unwritable --save: status $status"; cat "$dir/err"; exit 1; }
