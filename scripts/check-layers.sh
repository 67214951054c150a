#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it (program -> content -> game -> toolkit ->
# engine), or an engine folder includes a folder that is not below it. The build enforces the same
# through per-folder include trees; this names every offending line at once.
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

# Engine folders, bottom first, with the folders each may include (besides itself).
declare -A below=(
    [math]=""
    [core]="math"
    [input]="core math"
    [physics]="core math"
    [animation]="core math"
    [audio]="core math"
    [render]="core math"
    [text]="render core math"
    [gui]="text render core math"
    [ui]="gui text render input core math"
    [platform]="text render input core math"
    [app]="platform ui gui text render audio animation physics input core math"
)
for folder in "${!below[@]}"; do
    [ -d "$src/engine/$folder" ] || continue
    allowed="$folder ${below[$folder]}"
    while IFS= read -r hit; do
        [ -n "$hit" ] || continue
        target=$(sed -E 's/.*#include *["<]engine\/([a-z]+)\/.*/\1/' <<<"$hit")
        if [[ " $allowed " != *" $target "* ]]; then
            echo "layering: engine/$folder must not include engine/$target/: $hit"; status=1
        fi
    done < <(grep -rnE '#include *["<]engine/[a-z]+/' "$src/engine/$folder" 2>/dev/null)
done
for dir in "$src"/engine/*/; do
    folder=$(basename "$dir")
    [ -n "${below[$folder]+x}" ] || { echo "layering: engine/$folder has no place in the folder order"; status=1; }
done
exit $status
