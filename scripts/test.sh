#!/usr/bin/env bash
# Builds the release and the sanitizer configurations in parallel and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
half=$(( jobs > 2 ? jobs / 2 : 1 ))
for preset in release asan; do
  cmake --preset "$preset" > "build-$preset.configure.log" 2>&1 || { cat "build-$preset.configure.log"; exit 1; }
done
rm -f build-*.configure.log
cmake --build --preset release -j "$half" > build-release.log 2>&1 & release_pid=$!
cmake --build --preset asan -j "$half" > build-asan.log 2>&1 & asan_pid=$!
status=0
wait "$release_pid" || { echo "release build failed:"; tail -n 80 build-release.log; status=1; }
wait "$asan_pid" || { echo "asan build failed:"; tail -n 80 build-asan.log; status=1; }
[ "$status" -eq 0 ] || exit 1
rm -f build-release.log build-asan.log
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset release -j "$half" --no-tests=error > ctest-release.log 2>&1 & release_pid=$!
ctest --preset asan -j "$half" --no-tests=error > ctest-asan.log 2>&1 & asan_pid=$!
wait "$release_pid" || status=1
wait "$asan_pid" || status=1
echo "== release tests"; tail -n 40 ctest-release.log
echo "== asan tests"; tail -n 40 ctest-asan.log
if [ "$status" -ne 0 ]; then
  echo "failures:"; grep -E "Failed|\*\*\*" ctest-release.log ctest-asan.log | head -n 80 || true
fi
rm -f ctest-release.log ctest-asan.log
exit "$status"
