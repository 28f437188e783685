#!/usr/bin/env bash
# Builds the release and the sanitizer configurations in parallel and runs every test in both.
# Every log of the run stays in build/test-logs/ (replaced by the next run), so a failure can be read
# after the fact. KESTROVA_JOBS caps the parallel jobs (default: every core), shared by both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=${KESTROVA_JOBS:-$(nproc)}
half=$(( jobs > 2 ? jobs / 2 : 1 ))
logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"
for preset in release asan; do
  cmake --preset "$preset" > "$logs/configure-$preset.log" 2>&1 \
    || { cat "$logs/configure-$preset.log"; echo "$preset configure failed; log: $logs/configure-$preset.log"; exit 1; }
done
cmake --build --preset release -j "$half" > "$logs/build-release.log" 2>&1 & release_pid=$!
cmake --build --preset asan -j "$half" > "$logs/build-asan.log" 2>&1 & asan_pid=$!
status=0
wait "$release_pid" || { echo "release build failed:"; tail -n 80 "$logs/build-release.log"; status=1; }
wait "$asan_pid" || { echo "asan build failed:"; tail -n 80 "$logs/build-asan.log"; status=1; }
[ "$status" -eq 0 ] || { echo "full build logs: $logs/"; exit 1; }
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# --output-on-failure puts each failing test's own output in the log; the complete output of every
# test stays in build/<preset>/Testing/Temporary/LastTest.log.
# The release tests take seconds and the sanitizer tests minutes, so each run gets every core in turn
# rather than half of them side by side.
ctest --preset release -j "$jobs" --no-tests=error --output-on-failure > "$logs/ctest-release.log" 2>&1 || status=1
ctest --preset asan -j "$jobs" --no-tests=error --output-on-failure > "$logs/ctest-asan.log" 2>&1 || status=1
echo "== release tests"; tail -n 40 "$logs/ctest-release.log"
echo "== asan tests"; tail -n 40 "$logs/ctest-asan.log"
if [ "$status" -ne 0 ]; then
  echo "failures:"; grep -F "***" "$logs/ctest-release.log" "$logs/ctest-asan.log" | head -n 80 || true
  echo "the failing tests' output is in $logs/ctest-release.log and $logs/ctest-asan.log;"
  echo "every test's output is in build/release/Testing/Temporary/LastTest.log and build/asan/Testing/Temporary/LastTest.log"
fi
exit "$status"
