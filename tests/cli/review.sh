#!/usr/bin/env bash
# review.sh ENGINE GAME.pdn: a review at a fixed depth is the same bytes
# whatever the number of workers, reads back as PDN with one value per
# position, and a second review of the reviewed game changes nothing.
set -euo pipefail
engine=$1 game=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$engine" review "$game" --depth 6 --jobs 1 >"$dir/one.pdn"
"$engine" review "$game" --depth 6 --jobs 2 >"$dir/two.pdn"
cmp "$dir/one.pdn" "$dir/two.pdn" || { echo "the number of workers changed the review"; exit 1; }
"$engine" pdn "$dir/one.pdn" | grep -q "ok" || { echo "the reviewed game does not replay"; exit 1; }
moves=$("$engine" pdn "$game" | sed -E 's/.*: ([0-9]+) moves.*/\1/')
values=$(grep -oE '\{(#-?[0-9]+|[+-][0-9]+\.[0-9]{2}|0\.00)\}' "$dir/one.pdn" | wc -l)
# One value per position, and one more for each better line's first move.
[ "$values" -gt "$moves" ] || { echo "$values values for $moves moves"; exit 1; }
"$engine" review "$dir/one.pdn" --depth 6 --jobs 2 >"$dir/again.pdn"
cmp "$dir/one.pdn" "$dir/again.pdn" || { echo "a second review added to the first"; exit 1; }
echo ok
