#!/usr/bin/env bash
# golden.sh ENGINE DIR [FLAGS...]: the engine's perft, search and play output,
# and the saved games of the played games, must stay byte for byte what the
# released game printed and wrote (DIR holds those outputs). FLAGS are added
# to every command, e.g. "--rules house", which must change nothing either.
set -u
engine=$1; dir=$2; shift 2
start=0301020230301020030102023030102003010202303010200301020230301020
fail=0
same() {  # same EXPECTED-FILE COMMAND...
    local expected=$1; shift
    if ! diff -u "$dir/$expected" <("$@" 2>&1) >/dev/null; then echo "differs: $expected"; fail=1; fi
}
same perft7.txt "$engine" perft 7 "$@"
same perft6_reference.txt "$engine" perft 6 --reference "$@"
searches() {
    for level in 1 2 3 4 5 6 7 8; do
        for variant in russian giveaway; do
            "$engine" search --board $start --side upper --level $level --variant $variant "$@"
        done
    done
}
same search_start.txt searches "$@"
for args in "$dir"/*.args; do
    game=${args%.args}
    read -r variant level first < "$args"
    play() { "$engine" play --variant "$variant" --level "$level" --first "$first" "$@" < "$game.moves"; }
    same "$(basename "$game").transcript" play "$@"
    # The game's own saved file of the same game, byte for byte.
    if [ -f "$game.dv" ]; then
        saved=$(mktemp)
        play "$@" --save "$saved" >/dev/null 2>&1
        cmp -s "$game.dv" "$saved" || { echo "differs: $(basename "$game").dv"; fail=1; }
        rm -f "$saved"
    fi
done
[ $fail = 0 ] && echo "all outputs as released"
exit $fail
