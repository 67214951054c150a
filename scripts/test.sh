#!/usr/bin/env bash
# Sets up, builds and runs every test. Usage: scripts/test.sh [preset]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
bash scripts/build.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
# Then every fuzz target for a short while (skipped without clang); FR_FUZZ_SECONDS=0 leaves it out.
fuzz_seconds=${FR_FUZZ_SECONDS:-20}
if [ "$fuzz_seconds" != 0 ]; then bash scripts/fuzz.sh "$fuzz_seconds"; fi
# Then the browser build, played in headless Chromium (scripts/web-test.sh; its first run sets
# up its toolchain, a few minutes); FR_WEB_TEST=0 leaves it out.
if [ "${FR_WEB_TEST:-1}" != 0 ]; then FR_WEB_JOBS=${FR_WEB_JOBS:-$(nproc)} bash scripts/web-test.sh; fi
