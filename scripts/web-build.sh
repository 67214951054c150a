#!/usr/bin/env bash
# Builds the browser version of the game into build-web/ (forge-runner.js, forge-runner.wasm,
# index.html), setting up the toolchain and its libraries first (scripts/web-setup.sh, cached).
# Usage: scripts/web-build.sh [--serve [PORT]]   (--serve: then serve it on 127.0.0.1, default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
env_line=$(scripts/web-setup.sh | tail -1)
eval "$env_line"
export NODE_PATH FR_WEB_PREFIX FR_WEB_DRIVER
echo "web-build: configuring and building (build-web/)" >&2
cmake --preset web -DFR_WERROR=ON >build-web.configure.log 2>&1 || { cat build-web.configure.log >&2; exit 1; }
rm -f build-web.configure.log
cmake --build --preset web -j "${FR_WEB_JOBS:-6}" --target forge-runner
ls -l build-web/forge-runner.js build-web/forge-runner.wasm >&2
if [ "${1:-}" = "--serve" ]; then
    exec scripts/web-serve.sh "${2:-8080}"
fi
