#!/usr/bin/env bash
# Sets up, builds and runs every test. Usage: scripts/test.sh [preset]
# Ends with one line saying how long each step took.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
times=""
t0=$SECONDS
took() { times+="$1 $((SECONDS - t0)) s, "; t0=$SECONDS; }
trap 'echo "test: ${times}total $((SECONDS / 60)) min $((SECONDS % 60)) s"' EXIT
bash scripts/build.sh "$preset"
took "set-up and build"
ctest --preset "$preset" -j "$(nproc)"
took "tests"
# Then every fuzz target for a short while (skipped without clang); FR_FUZZ_SECONDS=0 leaves it out.
fuzz_seconds=${FR_FUZZ_SECONDS:-20}
if [ "$fuzz_seconds" != 0 ]; then
    bash scripts/fuzz.sh "$fuzz_seconds"
    took "fuzz"
fi
# Then the browser build, played in headless Chromium (scripts/web-test.sh); the first run sets up
# its toolchain (scripts/web-setup.sh, cached outside the clone). FR_WEB_TEST=0 leaves it out.
if [ "${FR_WEB_TEST:-1}" != 0 ]; then
    export FR_WEB_JOBS=${FR_WEB_JOBS:-$(nproc)}
    scripts/web-setup.sh >/dev/null
    took "browser set-up"
    bash scripts/web-test.sh
    took "browser build and test"
fi
