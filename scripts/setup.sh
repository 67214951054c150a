#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running forge-runner need.
# Only missing packages are installed; apt-get update runs only when something is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config git
    libsdl2-dev libepoxy-dev libbullet-dev libstb-dev
    libfontconfig-dev fonts-dejavu-core nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libgl1-mesa-dri libegl-mesa0 xvfb
    # clang with its fuzzer runtime, for the fuzz targets and the clang preset
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: all packages present"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "setup: missing packages (${missing[*]}) and neither root nor sudo available" >&2
    exit 1
fi

echo "setup: installing ${#missing[@]} package(s) and what they need (a few minutes on a fresh machine): ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
echo "setup: updating the package lists"
"${sudo[@]}" apt-get update -qq
# One line per package as it is fetched and set up, so a long install shows that it moves.
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" |
    { grep --line-buffered -E '^(Get:|Setting up )' | sed -u -E 's/^Get:[0-9]+ [^ ]+ [^ ]+ [^ ]+ ([^ ]+).*/setup: fetched \1/; s/^Setting up ([^ ]+).*/setup: set up \1/' || true; }
echo "setup: done"
