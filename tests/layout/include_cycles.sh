#!/usr/bin/env bash
# Fails when the folders of the code include each other in a loop: each
# folder may include only those below it, so that a lower layer never
# depends on an upper one. Includes name their header from src/core.
#   include_cycles.sh ROOT
set -euo pipefail
cd "$1/src"

edges="$(find core ui app cli \( -name '*.h' -o -name '*.cpp' \) -print0 \
    | xargs -0 grep -HoE '^#include "[^"]+/[^"/]+"' \
    | sed -E 's|^([^:]*)/[^/:]*:#include "(.*)/[^/]*"$|\1 core/\2|' \
    | awk '$1 != $2' | sort -u)"

if ! order="$(tsort <<<"$edges" 2>&1 >/dev/null)" || [ -n "$order" ]; then
    echo "The folders include each other in a loop:"
    echo "$order" | sed -n 's/^tsort: \(core\|ui\|app\|cli\)/  \1/p' | sort -u
    exit 1
fi
echo "No folder includes another that includes it"
