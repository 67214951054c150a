#!/usr/bin/env bash
# Record a pilot run of a whole level and replay it: in step, headless and in a window, leaving
# every data directory alone; a bad recording is one line on stderr and exit 2.
set -u
bin=$1
fail=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
say() { echo "FAIL: $*"; fail=1; }

echo '{"ab_test_key": "blue"}' >"$tmp/rc.json"
"$bin" --headless --autoplay --levels 1 --seed 11 --data-dir "$tmp/rec" --remote-config "$tmp/rc.json" \
    --record "$tmp/run.frr" >"$tmp/out" 2>"$tmp/err" || say "recording run: exit $?, $(cat "$tmp/err")"
grep -q "level 1 completed\|level 1 failed" "$tmp/out" || say "recording run: no level played: $(cat "$tmp/out")"
cp -a "$tmp/rec" "$tmp/rec-before"

# Headless, with every default data directory pointed into tmp: none of them may appear.
replay() { # replay OUT ARGS...: runs a replay with the defaults pointed into tmp
    local out=$1; shift
    env FORGE_RUNNER_DATA_DIR="$tmp/env-data" HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg" \
        "$bin" --replay "$tmp/run.frr" "$@" >"$out" 2>"$tmp/err"
}
replay "$tmp/out1" --headless || say "headless replay: exit $?, $(cat "$tmp/err") $(cat "$tmp/out1")"
grep -q "^forge-runner: replay in step: " "$tmp/out1" || say "headless replay not in step: $(cat "$tmp/out1")"
for d in env-data home xdg; do [ -e "$tmp/$d" ] && say "a replay created $d"; done
diff -r "$tmp/rec-before" "$tmp/rec" >/dev/null || say "a replay touched the recorded data directory"

# Into a data directory when asked: the same stored results as the recorded run.
replay "$tmp/out2" --headless --data-dir "$tmp/asked" || say "replay --data-dir: exit $?, $(cat "$tmp/err")"
cmp -s "$tmp/rec/prefs.json" "$tmp/asked/prefs.json" || say "replay --data-dir: other stored prefs"
cmp -s "$tmp/rec/progression.jsonl" "$tmp/asked/progression.jsonl" || say "replay --data-dir: other progression"

# In a window (drawn off screen, which is slow: a few seconds' worth), frame for frame the same;
# and a run recorded in a window replays headless.
SDL_VIDEODRIVER=offscreen replay "$tmp/out3" --frames 150 || say "window replay: exit $?, $(cat "$tmp/err")"
grep -q "^forge-runner: replay stopped after 150 frame(s) of .*, in step so far" "$tmp/out3" ||
    say "window replay not in step: $(cat "$tmp/out3")"
SDL_VIDEODRIVER=offscreen "$bin" --autoplay --size 90x160 --frames 150 --data-dir "$tmp/win" --record "$tmp/win.frr" \
    >/dev/null 2>"$tmp/err" || say "window recording: exit $?, $(cat "$tmp/err")"
"$bin" --headless --replay "$tmp/win.frr" --data-dir "$tmp/win-replay" >"$tmp/out5" 2>"$tmp/err"
grep -q "^forge-runner: replay in step: 150 frame(s)" "$tmp/out5" || say "window run replayed headless: $(cat "$tmp/out5")"

# Cut short: in step as far as it went.
replay "$tmp/out4" --headless --frames 30 || say "replay --frames 30: exit $?"
grep -q "replay stopped after 30 frame(s)" "$tmp/out4" || say "replay --frames 30: $(cat "$tmp/out4")"

refused() { # refused NAME FILE [ARGS...]: exit 2 and one line on stderr
    local name=$1 file=$2; shift 2
    local err; err=$(timeout -s KILL 60 "$bin" --headless --replay "$file" "$@" 2>&1 >/dev/null); local code=$?
    local n; n=$(printf '%s' "$err" | grep -c '^' || true)
    [ "$code" = 2 ] && [ "$n" = 1 ] || say "$name: exit $code, stderr ($n lines): $err"
}
size=$(stat -c %s "$tmp/run.frr")
head -c $((size / 2)) "$tmp/run.frr" >"$tmp/truncated.frr"
cp "$tmp/run.frr" "$tmp/corrupt.frr"
printf '\x55' | dd of="$tmp/corrupt.frr" bs=1 seek=$((size / 3)) conv=notrunc status=none
cp "$tmp/run.frr" "$tmp/format.frr"
printf '\x63' | dd of="$tmp/format.frr" bs=1 seek=8 conv=notrunc status=none
: >"$tmp/empty.frr"
refused missing "$tmp/missing.frr"
refused empty "$tmp/empty.frr"
refused truncated "$tmp/truncated.frr"
refused corrupt "$tmp/corrupt.frr"
refused "other format" "$tmp/format.frr"
refused "a folder" "$tmp"
refused "a prefs file" "$tmp/rec/prefs.json"
mkfifo "$tmp/run.fifo"
refused "a FIFO" "$tmp/run.fifo"
refused "a device" /dev/zero
truncate -s 100M "$tmp/huge.frr" # sparse: far above any recording, taking no room
refused "a file above the size limit" "$tmp/huge.frr"
refused "with --autoplay" "$tmp/run.frr" --autoplay
refused "with --seed" "$tmp/run.frr" --seed 3
for args in "--record" "--replay" "--record="; do
    err=$("$bin" --headless --frames 1 $args 2>&1 >/dev/null); code=$?
    [ "$code" = 2 ] && [ "$(printf '%s' "$err" | grep -c '^')" = 1 ] || say "$args without a file: exit $code, $err"
done
# Nothing but a plain file is replaced by a recording, and no file the run itself writes or reads.
ln -s "$tmp/rec/prefs.json" "$tmp/prefs-link"
for bad in "$tmp" "$tmp/empty.frr/sub/run.frr" "$tmp/run.fifo" "$tmp/rec/prefs.json" "$tmp/prefs-link" \
    "$tmp/rec/../rec/progression.jsonl" "$tmp/rc.json"; do
    err=$(timeout -s KILL 60 "$bin" --headless --frames 1 --data-dir "$tmp/rec" --remote-config "$tmp/rc.json" \
        --record "$bad" 2>&1 >/dev/null); code=$?
    [ "$code" = 2 ] && [ "$(printf '%s' "$err" | grep -c '^')" = 1 ] || say "--record $bad: exit $code, $err"
done
[ -p "$tmp/run.fifo" ] || say "--record replaced a FIFO"
cmp -s "$tmp/rec/prefs.json" "$tmp/rec-before/prefs.json" || say "--record replaced the prefs file"
err=$("$bin" --headless --replay "$tmp/truncated.frr" 2>&1 >/dev/null)
case $err in *truncated*) ;; *) say "truncated file: $err" ;; esac
exit $fail
