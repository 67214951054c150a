#!/usr/bin/env bash
# Sets up the machine, configures and builds. Usage: scripts/build.sh [preset] [cmake --build args...]
# The preset defaults to "default"; FR_WERROR=1 (set in CI) turns warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
shift || true
bash scripts/setup.sh
werror=OFF
if [ "${FR_WERROR:-${CI:-}}" = "1" ] || [ "${CI:-}" = "true" ]; then werror=ON; fi
echo "build: configuring (preset $preset)"
cmake --preset "$preset" -DFR_WERROR=$werror >/dev/null
echo "build: compiling with $(nproc) jobs"
cmake --build --preset "$preset" -j "$(nproc)" "$@"
