#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with the address and undefined-behaviour sanitizers) and
# runs each for a while, several at once. Usage: scripts/fuzz.sh [seconds per target] [target...]
# Seconds default to 20; targets to every tests/fuzz/*.cpp. Seeds come from
# tests/fuzz/corpus/<target>; inputs that reach new code are kept in build-fuzz/corpus/<target>
# for the next run; a failing input is left in build-fuzz/crashes/ and the run exits with 1.
# FR_FUZZ_JOBS sets how many targets run at once (default: one per core; each is one process).
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-20}
shift || true
if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ not found, fuzz targets skipped (scripts/setup.sh installs it)"
    exit 0
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for f in tests/fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
echo "fuzz: building ${#targets[@]} target(s) (preset fuzz)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}" |
    { grep --line-buffered -E '^\[ *[0-9]+%\] Linking' || true; }

out=build-fuzz/runs
rm -rf "$out"
# The targets' scratch folders go in one folder of this run, removed at the end whatever the
# targets did (a failing one ends without cleaning up).
scratch_base=/tmp
[ -w /dev/shm ] && scratch_base=/dev/shm
FR_FUZZ_SCRATCH=$(mktemp -d "$scratch_base/forge-runner-fuzz-run.XXXXXX")
export FR_FUZZ_SCRATCH
trap 'rm -rf "$FR_FUZZ_SCRATCH"' EXIT
mkdir -p "$out" build-fuzz/crashes
jobs=${FR_FUZZ_JOBS:-$(nproc)}
echo "fuzz: running each target for ${secs} s, ${jobs} at a time"
run() {
    local t=$1
    mkdir -p "build-fuzz/corpus/$t"
    # The leak check at exit would report the font library's caches in the layout target.
    local code=0
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "./build-fuzz/fuzz_$t" -max_total_time="$secs" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$t-" \
        "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" >"$out/$t.log" 2>&1 || code=$?
    echo "$code" >"$out/$t.code"
}
running=0
for t in "${targets[@]}"; do
    run "$t" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
done
wait || true

status=0
for t in "${targets[@]}"; do
    code=$(cat "$out/$t.code" 2>/dev/null || echo 1)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$t.log" | tail -1)
    cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$out/$t.log" | tail -1)
    if [ "$code" = 0 ]; then
        echo "fuzz: $t: ok, ${runs:-?} runs, ${cov:-no coverage line}"
    else
        echo "fuzz: $t: FAILED (exit $code); see $out/$t.log:"
        grep -E 'ERROR|check failed|SUMMARY|Test unit written' "$out/$t.log" | head -5 | sed 's/^/    /' || true
        status=1
    fi
done
exit $status
