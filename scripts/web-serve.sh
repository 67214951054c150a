#!/usr/bin/env bash
# Serves the browser build (build-web/, made by scripts/web-build.sh) on 127.0.0.1 only.
# Usage: scripts/web-serve.sh [PORT]   (default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
[[ $port =~ ^[0-9]{1,5}$ ]] || { echo "web-serve: the port must be a number" >&2; exit 2; }
[ -f build-web/forge-runner.wasm ] || { echo "web-serve: build-web/ is empty: run scripts/web-build.sh first" >&2; exit 1; }
echo "web-serve: http://127.0.0.1:$port/  (add ?autoplay=1&seed=N&levels=N for the pilot; Ctrl+C stops)" >&2
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
