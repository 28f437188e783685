#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on its committed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
ls fuzz/*.cpp > /dev/null 2>&1 || { echo "no fuzz targets"; exit 0; }
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz -j "$(nproc)" > build-fuzz.log 2>&1 || { tail -n 80 build-fuzz.log; exit 1; }
rm -f build-fuzz.log
export ASAN_OPTIONS=detect_leaks=1
for src in fuzz/*.cpp; do
  name=$(basename "$src" .cpp)
  corpus="fuzz/corpus/$name"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "fuzzing $name for ${seconds}s"
  "build/fuzz/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$work" > "fuzz-$name.log" 2>&1 \
    || { tail -n 60 "fuzz-$name.log"; exit 1; }
  tail -n 3 "fuzz-$name.log"
  rm -rf "$work" "fuzz-$name.log"
done
