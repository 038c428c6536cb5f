#!/usr/bin/env bash
# golden_frames.sh ENGINE DATA DIR: frames drawn with every option at its
# default are the frames the released game drew (DIR/frames/*.png), bit for bit.
set -u
engine=$1; data=$2; dir=$3
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT
start=0301020230301020030102023030102003010202303010200301020230301020
"$engine" render --board $start --selected 2,5 --pointer 200,300 --data "$data" -o "$out/sel.png" >/dev/null &&
"$engine" render --board $start --hop 2,5,3,4 --step 3 --frame 5 --data "$data" -o "$out/hop.png" >/dev/null &&
"$engine" render --board $start --progress 1234 --brain --data "$data" -o "$out/prog.png" >/dev/null || exit 1
fail=0
for f in sel hop prog; do cmp -s "$dir/frames/$f.png" "$out/$f.png" || { echo "differs: $f.png"; fail=1; }; done
[ $fail = 0 ] && echo "all frames as released"
exit $fail
