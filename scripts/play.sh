#!/usr/bin/env bash
# Sets up, builds and runs the game. Arguments go to the program (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default --target forge-runner >/dev/null
exec ./build/forge-runner "$@"
