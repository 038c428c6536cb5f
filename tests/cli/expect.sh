#!/usr/bin/env bash
# expect.sh STATUS PATTERN COMMAND...: runs COMMAND, checks its exit status
# and that its output (stdout for status 0, else stderr, which must then be a
# single line) matches the extended regular expression PATTERN.
status=$1 pattern=$2
shift 2
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
# EXPECT_STDIN, with escapes such as \n expanded, is the command's input;
# EXPECT_STDOUT, when set, is where its output goes instead (/dev/full).
printf '%b' "${EXPECT_STDIN-}" | "$@" >"${EXPECT_STDOUT:-$out}" 2>"$err"
got=$?
if [ "$got" -ne "$status" ]; then
  echo "exit status $got, expected $status"; cat "$out" "$err"; exit 1
fi
text=$out
if [ "$status" -ne 0 ]; then
  text=$err
  lines=$(wc -l <"$err")
  [ "$lines" -eq 1 ] || { echo "expected one error line, got $lines:"; cat "$err"; exit 1; }
fi
grep -Eq -- "$pattern" "$text" || { echo "output does not match /$pattern/:"; cat "$text"; exit 1; }
