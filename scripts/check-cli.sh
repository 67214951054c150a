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
"$bin" --version | grep -q '^forge-runner [0-9]' || { echo "FAIL: --version output"; fail=1; }
shot=$(mktemp -d)/shot.png
# The GL driver is unloaded before a sanitizer build's leak check and cannot be told apart.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen "$bin" --frames 2 --size 64x48 --screenshot "$shot" >/dev/null 2>&1 \
    && head -c 8 "$shot" | od -An -c | grep -q 'P   N   G' || { echo "FAIL: --screenshot wrote no PNG"; fail=1; }
rm -rf "$(dirname "$shot")"
exit $fail
