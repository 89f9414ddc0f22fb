#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb: Settings opened from the menu with the keyboard and confirmed with
# Enter stores all nineteen play options at once, while the game is still running.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

settings 'Game Options/Show Option Info=False'
start_display
start_game "$1"

# Alt+O opens the Options menu on its first entry; Up wraps round to its last, and two more go
# past "Pause When &Inactive" and "&Full Screen" to "&Settings...".
menu alt+o Up
xdotool key Up Up
xdotool key Return
if ! dialog=$(wait_window '^Quorvel Settings$' 10); then
    echo "FAIL: the settings dialog did not open from the menu" >&2
    exit 1
fi
xdotool key Return # OK is the default button

play_options() {
    awk '/^\[/ { section = $0; next } section == "[Play Options]" && /=/ { n++ } END { print n + 0 }' \
        "$conf"
}
nineteen() { [ "$(play_options)" -eq 19 ]; }
wait_until 10 nineteen || true
if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "FAIL: the game is no longer running" >&2
    exit 1
fi
count=$(play_options)
echo "play options stored: $count"
if [ "$count" -ne 19 ]; then
    echo "FAIL: expected the nineteen play options in the settings file" >&2
    cat "$conf" >&2
    exit 1
fi
echo "PASS"
