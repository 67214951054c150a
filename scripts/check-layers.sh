#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it (program -> content -> game -> toolkit -> engine).
set -u
src=${1:-src}
status=0
check() {
    local layer=$1; shift
    for above in "$@"; do
        if hits=$(grep -rnE "#include *[<\"]$above/" "$src/$layer" 2>/dev/null); then
            echo "layering: $layer must not include $above/:"; echo "$hits"; status=1
        fi
    done
}
check engine toolkit game content program
check toolkit game content program
check game content program
check content program
exit $status
