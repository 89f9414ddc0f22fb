#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb with a folder where its settings file belongs: it starts on the
# defaults, and at exit one message box says the settings could not be saved; after OK the game
# ends normally.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

mkdir -p "$XDG_CONFIG_HOME/Quorvel/Quorvel.conf"

start_display
start_game "$1"

# The windows titled with the product name alone: the main window, and any message box.
titled() { xdotool search --onlyvisible --name '^Quorvel$' 2>/dev/null | wc -l; }
if [ "$(titled)" -ne 1 ]; then
    echo "FAIL: a message appeared at start-up" >&2
    exit 1
fi

xdotool key alt+x # "E&xit"
box=$(wait_window '^Quorvel$' 10 --not "$wid") || box=""
boxes=$(($(titled) - 1))
if [ -z "$box" ] || [ "$boxes" -ne 1 ]; then
    echo "FAIL: expected one message box at exit, saw $boxes" >&2
    exit 1
fi
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return

if ! wait_gone "$game_pid" 10; then
    echo "FAIL: the game did not end after the message" >&2
    exit 1
fi
wait "$game_pid" && status=0 || status=$?
echo "exit status $status"
if [ "$status" -ne 0 ]; then
    cat "$work/game.log" >&2
    echo "FAIL: the game did not end normally" >&2
    exit 1
fi
echo "PASS"
