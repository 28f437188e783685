#!/usr/bin/env bash
# Builds the release configuration and runs the game headless on the shipped content.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release > /dev/null
cmake --build --preset release --target kestrova > /dev/null
data_dir=${KESTROVA_DATA_DIR:-$HOME/.local/share/kestrova}
exec build/release/kestrova --data-dir "$data_dir" "$@"
