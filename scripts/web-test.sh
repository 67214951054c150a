#!/usr/bin/env bash
# Builds the browser version (scripts/web-build.sh, which sets up its toolchain once) and plays it
# in headless Chromium: a phone's viewport with touch, the pilot plays level 1 to its end, the page
# is reloaded and a tap must start the stored next level. Screenshots go to build-web/browser-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web-build.sh
eval "$(scripts/web-setup.sh 2>/dev/null | tail -1)"
export NODE_PATH FR_WEB_PREFIX FR_WEB_DRIVER
echo "web-test: playing the browser build in headless Chromium (a few minutes)" >&2
node tests/web/browser-test.cjs build-web build-web/browser-test
