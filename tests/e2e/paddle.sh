#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb: Enter starts a game, and holding the right arrow moves the paddle.
# The paddle is found in screenshots as the widest run of pure white pixels near its line.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

settings 'Play Options/Control Paddle with Mouse=False'
start_display
start_game "$1"

# Sets $left to the left edge of the longest white run in the window: the paddle, 120 px wide,
# or what the field border leaves of it at the right side; fails when there is none.
find_paddle() {
    shot "$wid" "$work/shot.png"
    # One line of red, green and blue bytes a row.
    left=$(convert "$work/shot.png" -crop 905x140+0+420 +repage -background black -extent 905x140 \
        -depth 8 rgb:- |
        od -An -v -tu1 -w2715 | awk '
        {
            run = 0; best = 0; end = 0
            for (i = 1; i + 2 <= NF; i += 3) {
                if ($i == 255 && $(i + 1) == 255 && $(i + 2) == 255) {
                    if (++run > best) { best = run; end = (i - 1) / 3 }
                } else run = 0
            }
            if (best >= 60 && best <= 124) { print end - best + 1; found = 1; exit }
        }
        END { if (!found) print -1 }')
    [ "$left" -ge 0 ]
}
moved_right_of() { find_paddle && [ "$left" -gt "$1" ]; }

xdotool key Return
if ! wait_until 10 find_paddle; then
    echo "FAIL: the paddle was not found in the screenshot" >&2
    exit 1
fi
before=$left
# Held until the paddle has gone more than 100 px: the game's own start-up wait comes first.
xdotool keydown Right
moved=0
wait_until 10 moved_right_of $((before + 100)) && moved=1
xdotool keyup Right
echo "paddle left edge: before $before, after $left"
if [ "$moved" -ne 1 ]; then
    echo "FAIL: holding the right arrow did not move the paddle right" >&2
    exit 1
fi
echo "PASS"
