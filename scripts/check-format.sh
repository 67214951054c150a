#!/usr/bin/env bash
# Every C++ source and header follows the repository's .clang-format (clang-format 14, Debian's).
# Lists the files that differ; fix them with: clang-format -i FILE. Skipped (exit 77) without it.
set -u
root=${1:-.}
command -v clang-format >/dev/null 2>&1 || { echo "clang-format not found: skipped"; exit 77; }
cd "$root" || exit 2
bad=$(find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 16 sh -c 'for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh)
if [ -n "$bad" ]; then
    echo "not formatted (clang-format -i FILE):"
    echo "$bad" | sort
    exit 1
fi
echo "every source follows .clang-format"
