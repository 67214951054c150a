#!/usr/bin/env bash
# Every source compiles with clang as well (syntax and warnings only; the clang preset builds and
# tests it all). Skipped (exit 77) when clang++ is not installed.
set -u
src=${1:-src}
command -v clang++ >/dev/null 2>&1 || { echo "clang++ not found: skipped"; exit 77; }
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -DFR_VERSION=\"0\" -I"$src")
read -r -a pkg <<<"$(pkg-config --cflags sdl2 epoxy fontconfig bullet 2>/dev/null)"
find "$src" -name '*.cpp' -print0 | xargs -0 -P "$(nproc)" -n 4 clang++ "${flags[@]}" "${pkg[@]}"
