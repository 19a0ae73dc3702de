#!/usr/bin/env bash
# Holds the README's table of folders to the tree: every folder of the code,
# the tests and the tools is named in it, and every folder it names exists.
# A folder that holds only folders is not listed, nor are the fixture
# folders, which belong to the tests that read them; `DIR/**` names DIR and
# every folder below it.
#   readme_folders.sh ROOT
set -euo pipefail
root="$1"
readme="$root/README.md"

listed="$(awk '/^## How the code is laid out/ { table = 1; next }
               table && /^## / { exit }
               table && /^\| `/ { split($0, cells, "|"); print cells[2] }' "$readme" \
    | grep -o '`[^`]*`' | tr -d '`' | sed 's|/$||' | sort -u)"
present="$(cd "$root" && for top in src tests bench tools fuzz packaging scripts translations docs; do
    [ -d "$top" ] && find "$top" -type f -not -path 'tests/fixtures/*/*' -printf '%h\n'
done | sort -u)"

status=0
while read -r folder; do
    [ -n "$folder" ] || continue
    covered=no
    while read -r entry; do
        case "$entry" in
        "$folder" | "$folder/**") covered=yes ;;
        *"/**") [[ "$folder" == "${entry%"/**"}"/* ]] && covered=yes ;;
        esac
    done <<<"$listed"
    if [ "$covered" = no ]; then
        echo "README.md: the table of folders does not name $folder"
        status=1
    fi
done <<<"$present"
while read -r folder; do
    [ -n "$folder" ] || continue
    if [ ! -d "$root/${folder%"/**"}" ]; then
        echo "README.md: the table of folders names $folder, which does not exist"
        status=1
    fi
done <<<"$listed"
[ "$status" -eq 0 ] && echo "README.md names every folder of the tree"
exit "$status"
