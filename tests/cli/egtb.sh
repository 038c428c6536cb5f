#!/usr/bin/env bash
# egtb.sh ENGINE: the endgame tables from the command line. Tables of up to
# three pieces are built into a fresh folder, probed, rechecked and used by
# analyse; a damaged file is then refused by probe, verify and analyse.
engine=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; cat "$dir/out" 2>/dev/null; exit 1; }

"$engine" egtb build --pieces 3 --rules official --dir "$dir" >"$dir/out" || fail "build failed"
head -n 1 "$dir/out" | grep -q '^egtb build official-standard up to 3 pieces .* about [0-9]* s and [0-9.]* MB$' ||
  fail "no estimate first"
grep -q '^\[####################\] [0-9]*/[0-9]* ' "$dir/out" || fail "no progress line"
[ -f "$dir/official-standard/0101.egtb" ] || fail "no table file"

# Kings facing each other on the main diagonal: the side to move must step
# into a capture on either move.
"$engine" egtb probe W:WKa1:BKh8 --rules official --dir "$dir" >"$dir/out" || fail "probe failed"
[ "$(head -n 1 "$dir/out")" = "loss 2" ] || fail "a1 against h8 is not lost in 2"
grep -qx 'a1-b2 loss 2' "$dir/out" || fail "no verdict for a1-b2"
[ "$(wc -l <"$dir/out")" = 7 ] || fail "not one line per move of the six"

"$engine" egtb verify --pieces 3 --rules official --dir "$dir" >"$dir/out" || fail "verify failed"
grep -q '^verify [1-9][0-9]* positions 0 wrong$' "$dir/out" || fail "verify did not pass"

"$engine" analyse --board W:WKa1:BKh8 --rules official --depth 4 --egtb "$dir" >"$dir/out" || fail "analyse failed"
grep -q '^info depth 1 score -29998 nodes 0 .* pv a1-[b-g][2-7] h8:' "$dir/out" || fail "analyse did not answer from the tables"

# One byte short: refused everywhere, and the search goes on without it.
truncate -s -1 "$dir/official-standard/0101.egtb"
"$engine" egtb probe W:WKa1:BKh8 --rules official --dir "$dir" >"$dir/out" 2>&1
[ $? = 2 ] && grep -q 'no usable table 0101' "$dir/out" || fail "probe used a damaged table"
"$engine" egtb verify --pieces 3 --rules official --dir "$dir" >"$dir/out"
[ $? = 1 ] && grep -q '^not used: 0101.egtb: truncated' "$dir/out" || fail "verify used a damaged table"
"$engine" analyse --board W:WKa1:BKh8 --rules official --depth 4 --egtb "$dir" >"$dir/out" || fail "analyse failed"
grep -q '^egtb: not used 0101.egtb: truncated' "$dir/out" && grep -q '^info depth 4 ' "$dir/out" &&
  grep -q '^bestmove ' "$dir/out" || fail "analyse did not search on without the table"
# Building again solves only what is missing or damaged, and then all is
# sound again.
"$engine" egtb build --pieces 3 --rules official --dir "$dir" >"$dir/out" || fail "rebuild failed"
head -n 1 "$dir/out" | grep -q ': 15 classes present, 1 to solve, ' || fail "rebuilt more than the damaged class"
"$engine" egtb verify --pieces 3 --rules official --dir "$dir" >"$dir/out" || fail "verify after the rebuild failed"
echo "egtb commands as expected"
