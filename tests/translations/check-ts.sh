#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations are complete and current: lupdate, run over the sources into copies of the
# .ts files, finds no text left unfinished and none that the sources no longer have.
# Usage: check-ts.sh LUPDATE SOURCE_ROOT TS_FILE...
set -euo pipefail
lupdate="$1" root="$2"
shift 2
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
sources=("$root"/src/game/*.cpp "$root"/src/game/*.h "$root"/src/ui/*.cpp "$root"/src/ui/*.h
    "$root"/src/app/*.cpp)
failed=0
for ts in "$@"; do
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    # The options of the build's own update, but keeping what has gone out of the sources, to
    # count it.
    "$lupdate" -silent -locations none -I "$root/src" \
        -tr-function-alias QT_TRANSLATE_NOOP+=QV_TRANSLATE_NOOP,QT_TRANSLATE_NOOP+=Tr \
        "${sources[@]}" -ts "$copy"
    unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
    gone=$(grep -c -E 'type="(obsolete|vanished)"' "$copy" || true)
    echo "$(basename "$ts"): $unfinished unfinished, $gone obsolete"
    if [ "$unfinished" -ne 0 ] || [ "$gone" -ne 0 ]; then
        grep -B3 -E 'type="(unfinished|obsolete|vanished)"' "$copy" | grep '<source>' | head -20
        failed=1
    fi
done
exit "$failed"
