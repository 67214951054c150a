#!/usr/bin/env bash
# Regenerates the toolkit's generated sources (vector constants, transform shortcuts, rigid-body
# forwards, enum tests). Usage: scripts/generate.sh [all | changed | comment TEXT [TAB]]
#   all      writes every generated file (the default)
#   changed  only the generators whose sources changed since their stored copy in tools/gen/data
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default --target forge-gen >/dev/null
./build/forge-gen "$@"
