#!/usr/bin/env bash
# Sets up, builds and runs the game. Arguments go to the program (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=./build/forge-runner
if [ ! -x "$bin" ]; then
    echo "play: first start: setting up and building forge-runner (a few minutes on a fresh machine)" >&2
fi
# Progress lines only, and only when something is done: the set-up's when it installs, the build's
# once something compiles, so a second start with nothing to do prints nothing. Compiler errors
# come through stderr.
progress() {
    awk '/^setup: all packages present$/ { next }
         /^setup:/ { print; fflush(); next }
         /^build:/ { held = held $0 "\n"; next }
         /^\[ *[0-9]+%\] (Building|Linking)/ { printf "%s", held; held = ""; print; fflush() }'
}
bash scripts/build.sh default --target forge-runner | progress >&2 ||
    { echo "play: the set-up or build failed (see above)" >&2; exit 1; }

# With no display there is no window to show: say so, and do something useful instead.
wants_window=1
for a in "$@"; do
    case $a in --headless | --screenshot | --screenshot=* | --help | --version) wants_window=0 ;; esac
done
if [ "$wants_window" = 1 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ]; then
    help=$("$bin" --help)
    if [[ $help == *--autoplay* ]]; then
        echo "play: no display, so no window: the built-in pilot plays one level headless and prints its summary" >&2
        set -- --headless --autoplay --levels 1 "$@"
    else
        echo "play: no display, so no window: the game runs headless until stopped (Ctrl+C)" >&2
        set -- --headless "$@"
    fi
    echo "play: for a window, run it on a desktop or under a virtual display: xvfb-run -a ./scripts/play.sh" >&2
fi
exec "$bin" "$@"
