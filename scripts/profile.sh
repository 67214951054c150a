#!/usr/bin/env bash
# Instruction counts of the game headless with the pilot, under callgrind (steady on a busy
# machine, unlike wall times). Usage: scripts/profile.sh [levels] [seed] [build dir]
# Prints the frames run, instructions in all and per frame, and the shares of the pilot, the
# physics step and the music; the profile stays in build/callgrind.level.out for
# callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${1:-3}
seed=${2:-1}
build=${3:-build}
command -v valgrind >/dev/null || { echo "profile: valgrind not found (apt-get install valgrind)" >&2; exit 1; }
[ -x "$build/forge-runner" ] || { echo "profile: $build/forge-runner not built" >&2; exit 1; }
out="$build/callgrind.level.out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
log=$(valgrind --tool=callgrind --callgrind-out-file="$out" "$build/forge-runner" --headless --autoplay \
    --seed "$seed" --levels "$levels" --data-dir "$data" 2>&1)
frames=$(sed -n 's/.*ran \([0-9]*\) frame(s) headless.*/\1/p' <<<"$log" | tail -n 1)
total=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' <<<"$log" | tail -n 1)
[ -n "$frames" ] && [ -n "$total" ] || { echo "profile: the run did not finish:" >&2; tail -n 5 <<<"$log" >&2; exit 1; }
annotated=$(callgrind_annotate --inclusive=yes "$out" 2>/dev/null)
share() { # the largest inclusive count of a function whose name matches $1, as a percentage
    local n
    n=$(grep -E "$1" <<<"$annotated" | sed 's/^ *\([0-9,]*\).*/\1/; s/,//g' | sort -n | tail -n 1)
    awk -v n="${n:-0}" -v t="$total" 'BEGIN { printf "%.1f%%", 100 * n / t }'
}
echo "profile: $levels level(s), seed $seed: $frames frames, $total instructions," \
    "$((total / frames)) a frame"
echo "profile: pilot $(share 'content::Pilot::FrameBegin\(\)'), physics step" \
    "$(share 'engine::PhysicsModule::PhysicsStep\(\)'), music $(share 'MusicPlayer::Switch\(bool\)')"
