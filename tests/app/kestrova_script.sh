#!/usr/bin/env bash
# Runs the built kestrova through a scripted session on a small menu scene laid over the shipped content,
# then checks that every step ran, nothing was refused or failed, and the session ended cleanly.
# Usage: kestrova_script.sh KESTROVA CONTENT_DIR
set -uo pipefail
exe=$1 content=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-script.XXXXXX") || exit 1
cp -r "$content" "$work/content"
cp "$here/fixtures/Menu.json" "$work/content/scenes/Menu.json"
out=$("$exe" --content "$work/content" --data-dir "$work/data" --scene Menu \
  --script "$here/fixtures/menu_script.txt" --seconds 1 2>&1)
rc=$?
printf '%s\n' "$out"

fail() {
  echo "FAIL: $1 (folder kept: $work)"
  exit 1
}
[ "$rc" -eq 0 ] || fail "kestrova exited with $rc"
for step in "click Canvas/Play" "toggle Canvas/Sound off" "expect-text Canvas/Title PLAY"; do
  grep -qF "script: $step" <<< "$out" || fail "step not run: $step"
done
grep -qF "script menu_script.txt: 5 steps, 0 refused presses, 0 failures" <<< "$out" \
  || fail "a step was refused or failed"
grep -qE '^played [0-9]+ frames, [0-9]+\.[0-9]{2} s of game time; 0 error lines$' <<< "$out" || fail "no clean summary line"
rm -rf "$work"
echo "PASS"
