#!/usr/bin/env bash
# Builds the game alone (no test libraries needed) and runs it headless on the shipped content.
# Quiet when the build succeeds; a failed configure or build prints its output and stops here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
mkdir -p build
log=build/run-build.log
if ! { cmake --preset game && cmake --build --preset game -j "${KESTROVA_JOBS:-$(nproc)}"; } > "$log" 2>&1; then
  cat "$log"
  echo "run.sh: the build failed; its output is above and in $log" >&2
  exit 1
fi
data_dir=${KESTROVA_DATA_DIR:-$HOME/.local/share/kestrova}
exec build/game/kestrova --data-dir "$data_dir" "$@"
