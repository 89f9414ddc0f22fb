#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` of a build into a throw-away prefix: the install layout (the program under
# games/, its data under share/quorvel/, the desktop files, no tools or tests), then the
# installed game started from that moved prefix finds its data and keeps its settings.
# Usage: install.sh BUILD_DIR
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
build=$1
prefix="$work/moved/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
"$here/layout.sh" "$prefix"
check_installed_game "$prefix/games/quorvel"
echo "PASS"
