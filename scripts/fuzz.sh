#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them within one fixed total time: FUZZ_TOTAL_SECONDS
# (default 360) of fuzzing shared evenly by the targets, at least 10 s each, side by side on the cores;
# FUZZ_SECONDS, when set, gives each target that time instead.
# Each target keeps the corpus it grows in a cache folder outside the checkout, so every run goes on
# from where the last one stopped; the committed seeds in fuzz/corpus/<target> are read, never written.
# KESTROVA_JOBS caps the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
total=${FUZZ_TOTAL_SECONDS:-360}
cache=${KESTROVA_FUZZ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrova/fuzz}
ls fuzz/*.cpp > /dev/null 2>&1 || { echo "no fuzz targets"; exit 0; }
targets=$(ls fuzz/*.cpp | wc -l)
seconds=${FUZZ_SECONDS:-$(( total / targets > 10 ? total / targets : 10 ))}
logs=build/fuzz-logs
mkdir -p "$logs"
if ! { cmake --preset fuzz && cmake --build --preset fuzz -j "${KESTROVA_JOBS:-$(nproc)}"; } > "$logs/build.log" 2>&1; then
  tail -n 80 "$logs/build.log"
  echo "fuzz build failed; log: $logs/build.log"
  exit 1
fi
export ASAN_OPTIONS=detect_leaks=1
# Each fuzzer is one process on one core, so the targets run side by side, as many at a time as there
# are cores: the total fuzzing time stays the same while the wall time is that of the slowest batch.
fuzz_one() {
  local src=$1 name grown log
  name=$(basename "$src" .cpp)
  grown="$cache/$name"
  mkdir -p "$grown"
  # libFuzzer writes new inputs into the first folder only.
  local dirs=("$grown")
  [ -d "fuzz/corpus/$name" ] && dirs+=("fuzz/corpus/$name")
  log="$logs/$name.log"
  echo "fuzzing $name for ${seconds}s from $(find "$grown" -type f | wc -l) grown inputs in $grown" > "$log.summary"
  if ! "build/fuzz/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "${dirs[@]}" > "$log" 2>&1; then
    echo "failed" > "$log.failed"
  fi
}
export -f fuzz_one
export cache seconds logs
rm -f "$logs"/*.failed "$logs"/*.summary
ls fuzz/*.cpp | xargs -P "${KESTROVA_JOBS:-$(nproc)}" -I{} bash -c 'fuzz_one "$1"' _ {}
status=0
for src in fuzz/*.cpp; do
  name=$(basename "$src" .cpp)
  log="$logs/$name.log"
  cat "$log.summary"
  if [ -f "$log.failed" ]; then
    tail -n 60 "$log"; echo "fuzzing $name failed; log: $log"; status=1
    continue
  fi
  grep -E "seed corpus:|^#[0-9]+[[:space:]]+INITED" "$log" || true
  tail -n 3 "$log"
done
exit "$status"
