#!/usr/bin/env bash
# Runs the built kestrova on a content folder for a few game seconds in a data folder of its own, then
# checks it ended as a player's session should: exit code 0, a frame per 1/fps second, no error line.
# Usage: kestrova_plays.sh KESTROVA CONTENT_DIR WHOLE_SECONDS
set -uo pipefail
exe=$1 content=$2 seconds=$3
fps=30
data=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-plays.XXXXXX") || exit 1
out=$("$exe" --content "$content" --data-dir "$data" --seconds "$seconds" --fps "$fps" 2>&1)
rc=$?
printf '%s\n' "$out"

fail() {
  echo "FAIL: $1 (data folder kept: $data)"
  exit 1
}
[ "$rc" -eq 0 ] || fail "kestrova exited with $rc"
summary=$(printf '%s\n' "$out" | grep -E '^played [0-9]+ frames, [0-9]+\.[0-9]{2} s of game time; [0-9]+ error lines$' | tail -n 1)
[ -n "$summary" ] || fail "no summary line"
frames=$(sed -E 's/^played ([0-9]+) frames.*/\1/' <<< "$summary")
errors=$(sed -E 's/.*; ([0-9]+) error lines$/\1/' <<< "$summary")
[ "$errors" -eq 0 ] || fail "$errors error lines"
# Fixed steps of 1/fps add up in floating point, so one frame either way is still a full session.
expected=$(( seconds * fps ))
[ "$frames" -ge $(( expected - 1 )) ] && [ "$frames" -le $(( expected + 1 )) ] \
  || fail "played $frames frames, expected about $expected"
rm -rf "$data"
echo "PASS: $summary"
