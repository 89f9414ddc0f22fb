#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb: one short game beats a table of zero scores, the name typed into
# the name dialog enters the table, the list opens with the new row blinking, and the entry is
# already in the settings file when the game is killed without its normal exit.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

table=()
for n in $(seq 0 49); do table+=("High Scores/High Score $n=Marnoc,1,4/3/2009,0"); done
settings 'Game Options/Show Non Default Info=False' 'Game Options/Show Scoring Info=False' \
    'Play Options/Control Paddle with Mouse=False' 'Play Options/Initial Balls=1' \
    'Play Options/Ball Speed=20' "${table[@]}"
start_display
start_game "$1"

# The paddle goes to the left edge and stays there: the ball is soon lost. The key is let go
# once the game is over.
xdotool key Return keydown Left
# "Game Over" is titled with the product name alone; its OK button is the default.
over=$(wait_window '^Quorvel$' 90 --not "$wid") || over=""
xdotool keyup Left
if [ -z "$over" ]; then
    echo "FAIL: the game over dialog did not appear" >&2
    exit 1
fi
xdotool windowfocus --sync "$over" 2>/dev/null || true
xdotool key Return

if ! name=$(wait_window '^Enter Your Player Name!$' 10); then
    echo "FAIL: the name dialog did not appear" >&2
    exit 1
fi
xdotool windowfocus --sync "$name" 2>/dev/null || true
xdotool type --delay 30 "Tess"
xdotool key Return

if ! list=$(wait_window '^Quorvel High Scores$' 10); then
    echo "FAIL: the high score list did not appear" >&2
    exit 1
fi
# The new row is rank 1: its cells turn white and back every half second. Looked at four times
# a second until it has shown two faces.
faces=0
row_faces() {
    shot "$list" "$work/list.png"
    convert "$work/list.png" -crop 505x40+8+8 +repage -format '%#\n' info: >>"$work/faces"
    faces=$(sort -u "$work/faces" | wc -l)
    [ "$faces" -ge 2 ] || { sleep 0.15; false; }
}
if ! wait_until 5 row_faces; then
    echo "FAIL: the new row does not blink" >&2
    exit 1
fi

kill -9 "$game_pid"
entry=$(grep -E '^High Score 0=' "$conf" || true)
echo "stored: $entry"
if ! grep -qE '^High Score 0=Tess\*,1,[0-9]{1,2}/[0-9]{1,2}/[0-9]{4},[1-9][0-9]*$' "$conf"; then
    echo "FAIL: the new entry is not in the settings file after the kill" >&2
    exit 1
fi
if ! grep -qE '^Current User=Tess$' "$conf"; then
    echo "FAIL: the player's name is not stored" >&2
    exit 1
fi
echo "PASS"
