#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb: Enter starts a game, and holding the right arrow moves the paddle.
# The paddle is found in screenshots as the widest run of pure white pixels near its line.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

settings <<'CONF'
[Game Options]
Show Play Info=False
[Play Options]
Control Paddle with Mouse=False
[Sounds]
Play Sounds=False
CONF

start_display
start_game "$1"

# Prints the left edge of the longest white run in the window: the paddle, 120 px wide, or
# what the field border leaves of it at the right side.
paddle_left() {
    import -window "$wid" "$work/shot.png"
    convert "$work/shot.png" -crop 905x140+0+420 +repage txt:- | awk -F'[,: ]+' '
        /^#/ { next }
        {
            x = $1; y = $2; white = ($0 ~ /#FFFFFF/)
            if (y != row) { row = y; run = 0 }
            if (white) { run++; if (run > best[y]) { best[y] = run; end[y] = x } } else run = 0
        }
        END {
            for (y in best) if (best[y] >= 60 && best[y] <= 124) { print end[y] - best[y] + 1; exit }
            print -1
        }'
}

xdotool key Return
sleep 2.5 # the game's own 1.2 s of start-up waits, with room to spare
before=$(paddle_left)
xdotool keydown Right
sleep 1
xdotool keyup Right
sleep 0.3
after=$(paddle_left)
echo "paddle left edge: before $before, after $after"
if [ "$before" -lt 0 ] || [ "$after" -lt 0 ]; then
    echo "FAIL: the paddle was not found in the screenshot" >&2
    exit 1
fi
if [ "$after" -le $((before + 100)) ]; then
    echo "FAIL: holding the right arrow did not move the paddle right" >&2
    exit 1
fi
echo "PASS"
