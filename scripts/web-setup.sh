#!/usr/bin/env bash
# Sets up the browser build: the Debian packages (emscripten, chromium), SDL2 and Bullet built for
# WebAssembly from Debian's own sources, and the browser driver for the test. The built libraries
# live outside the clone, in one folder per combination of versions, so a second run (or a second
# clone) finds them ready. Prints `export` lines on stdout's last line for the callers (see
# scripts/web-env.sh); progress goes to stderr.
set -euo pipefail

say() { echo "web-setup: $*" >&2; }

if [ "$(id -u)" -eq 0 ]; then sudo=(); elif command -v sudo >/dev/null 2>&1; then sudo=(sudo); else sudo=(false); fi

# nodejs runs emscripten's tools and the browser test, npm fetches its browser driver (a node
# that comes with its own npm needs no Debian npm), python3 serves the build (web-serve.sh).
# The native SDL2 and Bullet packages name the versions built for the browser.
packages=(emscripten chromium dpkg-dev nodejs python3 fonts-dejavu-core libsdl2-dev libbullet-dev)
command -v npm >/dev/null || packages+=(npm)
bash "$(dirname "$0")/apt-install.sh" web-setup "${packages[@]}" >&2
command -v npm >/dev/null || { say "npm is missing after the set-up (needed for the browser driver)"; exit 1; }

# Debian's node packages (acorn and friends) that emscripten's JS tools load.
export NODE_PATH=/usr/share/nodejs
emver=$(cat /usr/share/emscripten/emscripten-version.txt | tr -d '"[:space:]')
sdlver=$(dpkg-query -W -f='${Version}' libsdl2-dev)
bulletver=$(dpkg-query -W -f='${Version}' libbullet-dev)

if [ -n "${FR_WEB_CACHE:-}" ]; then cache=$FR_WEB_CACHE
elif [ -n "${XDG_CACHE_HOME:-}" ]; then cache=$XDG_CACHE_HOME/forge-runner-web
elif [ -w /var/cache ]; then cache=/var/cache/forge-runner-web
else cache=$HOME/.cache/forge-runner-web; fi
key=$(echo "emscripten-$emver-sdl2-$sdlver-bullet-$bulletver" | tr -c 'A-Za-z0-9.\n-' '_')
prefix=$cache/$key/prefix
mkdir -p "$cache/$key"
# One set-up at a time per cache (two clones testing at once share it).
exec 9>"$cache/$key/.lock"
flock 9

# Source packages need deb-src entries: copy the machine's own Debian entries as source entries.
need_source() {
    [ -f "$prefix/.sdl2-done" ] && [ -f "$prefix/.bullet-done" ] && return 1
    return 0
}
if need_source && ! apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then
    say "adding source entries for Debian's packages"
    list=/etc/apt/sources.list.d/forge-runner-web-src
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${sudo[@]}" tee "$list.sources" >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | "${sudo[@]}" tee "$list.list" >/dev/null
    fi
    if ! "${sudo[@]}" apt-get update -qq >"$cache/$key/apt-update.log" 2>&1; then
        say "apt-get update failed after adding the source entries; its last lines:"
        tail -3 "$cache/$key/apt-update.log" | sed 's/^/    /' >&2
        exit 1
    fi
fi

jobs=${FR_WEB_JOBS:-6}

build_sdl2() {
    [ -f "$prefix/.sdl2-done" ] && return 0
    local src=$cache/$key/src-sdl2
    rm -rf "$src" && mkdir -p "$src"
    (cd "$src" && apt-get source -qq "libsdl2=$sdlver" >/dev/null 2>&1 || apt-get source -qq libsdl2 >/dev/null)
    local dir
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name 'libsdl2-*' | head -1)
    [ -n "$dir" ] || { say "could not fetch SDL2's Debian source package (apt-get source)"; return 1; }
    say "building SDL2 $sdlver for the browser (its configure takes a few minutes)"
    emcmake cmake -S "$dir" -B "$src/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_PTHREADS=OFF >"$src/configure.log" 2>&1 ||
        { tail -30 "$src/configure.log" >&2; return 1; }
    cmake --build "$src/build" -j "$jobs" >"$src/build.log" 2>&1 || { tail -30 "$src/build.log" >&2; return 1; }
    cmake --install "$src/build" >/dev/null
    touch "$prefix/.sdl2-done"
    rm -rf "$src"
}

build_bullet() {
    [ -f "$prefix/.bullet-done" ] && return 0
    local src=$cache/$key/src-bullet
    rm -rf "$src" && mkdir -p "$src"
    (cd "$src" && apt-get source -qq "bullet=$bulletver" >/dev/null 2>&1 || apt-get source -qq bullet >/dev/null)
    local dir
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name 'bullet-*' | head -1)
    [ -n "$dir" ] || { say "could not fetch Bullet's Debian source package (apt-get source)"; return 1; }
    say "building Bullet $bulletver for the browser"
    emcmake cmake -S "$dir" -B "$src/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
        -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
        -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
        >"$src/configure.log" 2>&1 || { tail -30 "$src/configure.log" >&2; return 1; }
    cmake --build "$src/build" -j "$jobs" --target LinearMath BulletCollision BulletDynamics BulletSoftBody \
        >"$src/build.log" 2>&1 || { tail -30 "$src/build.log" >&2; return 1; }
    cmake --install "$src/build" >/dev/null 2>&1 || true
    # Only the four libraries are built; install their headers and archives by hand if the full
    # install stopped at a missing target.
    mkdir -p "$prefix/lib" "$prefix/include/bullet"
    for l in LinearMath BulletCollision BulletDynamics BulletSoftBody; do
        cp "$(find "$src/build" -name "lib$l.a" | head -1)" "$prefix/lib/"
    done
    (cd "$dir/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
    touch "$prefix/.bullet-done"
    rm -rf "$src"
}

# Both builds at once: SDL2's configure is the long pole.
build_sdl2 & sdl_pid=$!
build_bullet & bullet_pid=$!
status=0
wait "$sdl_pid" || { say "SDL2 build failed"; status=1; }
wait "$bullet_pid" || { say "Bullet build failed"; status=1; }
[ $status -eq 0 ] || exit 1

# The browser driver for the test, pinned, in the cache beside the libraries.
driver=$cache/driver-playwright-core
if [ ! -f "$driver/node_modules/playwright-core/package.json" ]; then
    say "installing the browser driver (playwright-core) from npm"
    mkdir -p "$driver"
    log=$cache/driver-npm.log
    if ! (cd "$driver" && npm install --no-audit --no-fund --no-progress --loglevel=error playwright-core@1.49.1) \
        >"$log" 2>&1; then
        say "npm install playwright-core failed (all its output in $log):"
        # Its error lines, without the stack and the error object's fields.
        sed -nE 's/^npm (ERR!|error) //p' "$log" | grep -vE '^\s|^[{}]|^$|^(syscall|errno) ' | head -3 |
            sed 's/^/    /' >&2
        exit 1
    fi
fi

echo "export NODE_PATH=/usr/share/nodejs FR_WEB_PREFIX='$prefix' FR_WEB_DRIVER='$driver/node_modules'"
