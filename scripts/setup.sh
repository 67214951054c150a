#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running forge-runner need (the browser
# build's own are in scripts/web-setup.sh). Only missing packages are installed, one line each.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake pkg-config git
    libsdl2-dev libepoxy-dev libbullet-dev libstb-dev
    libfontconfig-dev fonts-dejavu-core nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libgl1-mesa-dri libegl-mesa0
    # a virtual display for a window without a desktop: xvfb-run needs xauth for its cookie
    xvfb xauth
    # clang with its fuzzer runtime, for the fuzz targets and the clang preset
    clang libclang-rt-14-dev
    # the formatting check
    clang-format
)
exec bash scripts/apt-install.sh setup "${packages[@]}"
