#!/usr/bin/env bash
# The mix's levels in a pilot run heard through SDL's disk audio driver: its peak and its RMS
# (the median of 0.4 s windows, the bed the effects sit on), in dBFS. With --music-only the
# sound effects are switched off, which leaves the music bed alone.
# Usage: scripts/mix-levels.sh BIN [--music-only] [FRAMES]
set -eu
bin=$1; shift
music_only=0
if [ "${1:-}" = "--music-only" ]; then music_only=1; shift; fi
frames=${1:-1500}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/data"
[ "$music_only" = 1 ] && echo '{"format":1,"prefs":{"IsSound":{"int":0}}}' >"$tmp/data/prefs.json"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/mix.raw" SDL_VIDEODRIVER=offscreen \
    "$bin" --autoplay --seed 4 --frames "$frames" --size 180x320 --data-dir "$tmp/data" >/dev/null 2>&1
python3 - "$tmp/mix.raw" <<'PY'
import array, math, sys
a = array.array('f')  # the engine opens the device as 32-bit float stereo at 44100 Hz
with open(sys.argv[1], 'rb') as f:
    data = f.read()
a.frombytes(data[: len(data) // 4 * 4])
if not a:
    sys.exit("mix-levels: no audio was written")
win = int(0.4 * 44100) * 2
rms = sorted(math.sqrt(sum(x * x for x in a[i:i + win]) / win) for i in range(0, len(a) - win, win))
db = lambda v: 20 * math.log10(v) if v > 0 else float('-inf')
print("%.1f s: peak %.1f dBFS, RMS %.1f dBFS (median of 0.4 s windows)" %
      (len(a) / 2 / 44100, db(max(abs(x) for x in a)), db(rms[len(rms) // 2])))
PY
