#!/usr/bin/env bash
# The program's command line: help and version succeed, bad input is one line on stderr and exit 2.
set -u
bin=$1
fail=0
expect() { # expect CODE STDERR_LINES args...
    local code=$1 lines=$2; shift 2
    local err; err=$("$bin" "$@" 2>&1 >/dev/null); local got=$?
    local n; n=$(printf '%s' "$err" | grep -c '^' || true)
    if [ "$got" != "$code" ] || { [ "$lines" != "-" ] && [ "$n" != "$lines" ]; }; then
        echo "FAIL: forge-runner $* -> exit $got, stderr ($n lines): $err"; fail=1
    fi
}
expect 0 0 --help
expect 0 0 --version
expect 2 1 --no-such-option
expect 2 1 --frames
expect 2 1 --frames many
expect 0 - --headless --frames 3
expect 2 1 --size 12
expect 2 1 --headless --screenshot shot.png
expect 2 1 --headless --levels 3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echo '{"ab_test_key": "blue"}' >"$tmp/rc.json"
: >"$tmp/plain"
expect 2 1 --headless --frames 1 --data-dir "$tmp/plain"
expect 2 1 --headless --frames 1 --data-dir "$tmp/plain/sub"
# A directory as remote configuration is one warning, not a library's exception.
expect 0 1 --headless --frames 1 --data-dir "$tmp/d0" --remote-config "$tmp"
err=$("$bin" --headless --frames 1 --data-dir "$tmp/d0" --remote-config "$tmp" 2>&1 >/dev/null)
case $err in *"is a directory"*) ;; *) echo "FAIL: --remote-config DIR: $err"; fail=1 ;; esac
# A FIFO opened to read waits for a writer: as remote configuration it is one warning, as the
# prefs file it is set aside like any unreadable one; neither may hang the program.
mkfifo "$tmp/rc.fifo"
err=$(timeout -s KILL 30 "$bin" --headless --frames 1 --data-dir "$tmp/d0" --remote-config "$tmp/rc.fifo" 2>&1 >/dev/null)
code=$?
case "$code:$err" in "0:"*"not a regular file"*) ;; *) echo "FAIL: --remote-config FIFO -> exit $code: $err"; fail=1 ;; esac
mkdir -p "$tmp/d-fifo" && mkfifo "$tmp/d-fifo/prefs.json"
err=$(timeout -s KILL 30 "$bin" --headless --frames 200 --data-dir "$tmp/d-fifo" 2>&1 >/dev/null)
code=$?
case "$code:$err" in "0:"*"not a regular file"*) ;; *) echo "FAIL: prefs.json a FIFO -> exit $code: $err"; fail=1 ;; esac
[ -f "$tmp/d-fifo/prefs.json" ] || { echo "FAIL: prefs.json a FIFO: no new prefs file written"; fail=1; }
# Progress that could not be written by the end (here: a folder nothing can be created in) is
# one line at quit and exit 1.
err=$("$bin" --headless --frames 200 --data-dir /proc/self 2>&1 >/dev/null)
code=$?
n=$(printf '%s\n' "$err" | grep -c '^forge-runner: progress could not be saved: ' || true)
[ "$code" = 1 ] && [ "$n" = 1 ] || { echo "FAIL: unwritable prefs -> exit $code: $err"; fail=1; }

# With no display the program says what it does instead and how to get a window.
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --frames 2 --data-dir "$tmp/d0" 2>&1 >/dev/null)
case $err in *"running 2 frame(s) headless"*xvfb-run*) ;; *) echo "FAIL: no-display message: $err"; fail=1 ;; esac

# A frame count that ends the pilot's run early is no failure: it says where the pilot was.
for case in "10:began" "400:finished"; do
    err=$("$bin" --headless --autoplay --frames "${case%%:*}" --data-dir "$tmp/pilot" --remote-config "$tmp/rc.json" \
        2>&1 >/dev/null); code=$?
    want="pilot: the run ended before attempt 1 of 1 ${case#*:}"
    pilot=$(printf '%s\n' "$err" | grep 'pilot:')
    [ "$code" = 0 ] && [ "$pilot" = "forge-runner: $want" ] || { echo "FAIL: --frames ${case%%:*} pilot -> exit $code: $err"; fail=1; }
done

# A quit signal ends an open-ended headless run through the quit step: prefs written, summary printed.
for sig in TERM INT HUP; do
    data="$tmp/data-$sig"
    "$bin" --headless --data-dir "$data" --remote-config "$tmp/rc.json" >"$tmp/out" 2>"$tmp/err" &
    pid=$!
    for _ in $(seq 100); do [ -s "$data/prefs.json" ] && break; sleep 0.05; done
    sleep 0.2 # still running: an open-ended run goes on
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: --headless without --frames stopped by itself"; fail=1; }
    kill -"$sig" "$pid"
    wait "$pid"; code=$?
    if [ "$code" != 0 ] || ! grep -q "SIG$sig received: quitting" "$tmp/out" ||
        ! grep -q 'frame(s) run' "$tmp/out" || ! grep -q '"LevelZero"' "$data/prefs.json" 2>/dev/null; then
        echo "FAIL: SIG$sig -> exit $code, stdout: $(cat "$tmp/out"), stderr: $(cat "$tmp/err")"; fail=1
    fi
done

# Output piped into a reader that stops early does not end the run before its quit step.
"$bin" --headless --frames 240 --data-dir "$tmp/data-pipe" --remote-config "$tmp/rc.json" 2>/dev/null | head -c 1 >/dev/null
code=${PIPESTATUS[0]}
if [ "$code" != 0 ] || ! grep -q '"LevelZero"' "$tmp/data-pipe/prefs.json" 2>/dev/null; then
    echo "FAIL: output into a closed pipe -> exit $code"; fail=1
fi

# In a window too (drawn off screen here): SIGHUP is a quit request, not the end of the process.
SDL_VIDEODRIVER=offscreen "$bin" --size 64x48 --data-dir "$tmp/data-window" --remote-config "$tmp/rc.json" \
    >"$tmp/out" 2>"$tmp/err" &
pid=$!
for _ in $(seq 100); do [ -s "$tmp/data-window/prefs.json" ] && break; sleep 0.05; done
kill -HUP "$pid"
wait "$pid"; code=$?
if [ "$code" != 0 ] || ! grep -q "SIGHUP received: quitting" "$tmp/out"; then
    echo "FAIL: SIGHUP in a window -> exit $code, stdout: $(cat "$tmp/out"), stderr: $(cat "$tmp/err")"; fail=1
fi

"$bin" --version | grep -q '^forge-runner [0-9]' || { echo "FAIL: --version output"; fail=1; }
shot=$(mktemp -d)/shot.png
# Also in a sanitizer build: the program itself must keep the GL driver's leaks out of its exit code.
SDL_VIDEODRIVER=offscreen "$bin" --frames 2 --size 64x48 --screenshot "$shot" >/dev/null 2>&1 \
    && head -c 8 "$shot" | od -An -c | grep -q 'P   N   G' || { echo "FAIL: --screenshot wrote no PNG"; fail=1; }
# A run that ends before the frame asked for says so (one line) and fails, rather than write nothing quietly.
d=$(dirname "$shot")
SDL_VIDEODRIVER=offscreen "$bin" --frames 10 --size 64x48 --data-dir "$d/rec" --record "$d/run.frr" >/dev/null 2>&1
err=$(SDL_VIDEODRIVER=offscreen "$bin" --replay "$d/run.frr" --frames 40 --screenshot "$d/late.png" 2>&1 >/dev/null)
code=$?
{ [ "$code" = 1 ] && [ ! -e "$d/late.png" ] && printf '%s' "$err" | grep -q "ended after 10 of 40 frame(s); no screenshot"; } ||
    { echo "FAIL: a capture past the run's end: exit $code, $err"; fail=1; }
rm -rf "$d"
exit $fail
