#!/usr/bin/env bash
# Runs the built kestrova with options it must refuse, each on a data folder of its own, and checks that
# every refusal exits non-zero before anything is played, with a message naming the refused value.
# Usage: kestrova_refuses.sh KESTROVA CONTENT_DIR
set -uo pipefail
exe=$1 content=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-refuses.XXXXXX") || exit 1
mkdir -p "$work/folder"
: > "$work/a-file"
failed=0

# refuses WHAT VALUE ARGUMENTS...: the run must fail, name VALUE and play no frame. The shipped content
# serves unless the arguments name a content folder of their own.
refuses() {
  local what=$1 value=$2
  shift 2
  local out rc
  local -a base=(--data-dir "$work/data")
  [[ " $* " == *" --content "* ]] || base+=(--content "$content")
  out=$("$exe" "${base[@]}" "$@" 2>&1)
  rc=$?
  if [ "$rc" -eq 0 ]; then
    echo "FAIL: $what: exited 0"; failed=1
  elif ! grep -qF -- "$value" <<< "$out"; then
    echo "FAIL: $what: the message does not name \"$value\""; failed=1
  elif grep -qE '^(played|scene loaded)' <<< "$out"; then
    echo "FAIL: $what: it played"; failed=1
  else
    echo "ok: $what (exit $rc): $(head -n 1 <<< "$out")"
  fi
}

refuses "a folder as the script" "$work/folder" --script "$work/folder"
refuses "a missing script" "$work/missing.txt" --script "$work/missing.txt"
refuses "NaN seconds" "nan" --seconds nan
refuses "infinite seconds" "inf" --seconds inf
refuses "negative seconds" "-2" --seconds -2
refuses "NaN fps" "nan" --fps nan
refuses "infinite fps" "inf" --fps inf
refuses "zero fps" "0" --fps 0
refuses "negative fps" "-30" --fps -30
refuses "a missing content folder" "$work/no-content" --content "$work/no-content"
refuses "a file as the content folder" "$work/a-file" --content "$work/a-file"
refuses "a mission to lose past those played" "--lose 3" --missions 2 --lose 3
refuses "a mission to lose without missions to play" "--lose 1" --lose 1
refuses "a negative mission count" "-1" --missions -1
refuses "a tournament server without a scheme" "127.0.0.1:8080" --tournament-server 127.0.0.1:8080
refuses "a tournament server of another scheme" "file:///etc" --tournament-server file:///etc
refuses "a tournament server without a host" "http:///week" --tournament-server http:///week
refuses "a tournament server with a space" "http://a b/" --tournament-server "http://a b/"
refuses "a content folder without the hub's template for the tournament server" "$work/folder/resources/App.json" \
  --content "$work/folder" --tournament-server http://127.0.0.1:1/
refuses "a clock start in local time" "2018-09-10T00:00:00" --clock-start 2018-09-10T00:00:00
refuses "a clock start that is no time" "next monday" --clock-start "next monday"

if [ "$failed" -ne 0 ]; then
  echo "FAIL (folder kept: $work)"
  exit 1
fi
rm -rf "$work"
echo "PASS"
