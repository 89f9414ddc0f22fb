#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` of a build into a throw-away prefix: the install layout (the program and
# quorvel-sim under games/, its data under share/quorvel/, the desktop files, no other tools or
# tests), quorvel-sim runs and its man page names every option it offers, then the installed
# game started from that moved prefix finds its data and keeps its settings.
# Usage: install.sh BUILD_DIR
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
build=$1
prefix="$work/moved/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
"$here/layout.sh" "$prefix"
"$prefix/games/quorvel-sim" --ticks 100 | grep -q '^{"seed":1,' ||
    { echo "FAIL: the installed quorvel-sim printed no summary" >&2; exit 1; }
for option in $("$prefix/games/quorvel-sim" --help | grep -o -- '--[a-z-]*' | sort -u); do
    zcat "$prefix/share/man/man6/quorvel-sim.6.gz" | grep -qF -- "${option//-/\\-}" ||
        { echo "FAIL: the quorvel-sim man page lacks $option" >&2; exit 1; }
done
check_installed_game "$prefix/games/quorvel"
echo "PASS"
