#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb: one short game beats a table of zero scores, the name typed into
# the name dialog enters the table, the list opens with the new row blinking, and the entry is
# already in the settings file when the game is killed without its normal exit.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

{
    cat <<'CONF'
[Game Options]
Show Play Info=False
Show Non Default Info=False
Show Scoring Info=False
[Play Options]
Control Paddle with Mouse=False
Initial Balls=1
Ball Speed=20
[Sounds]
Play Sounds=False
[High Scores]
CONF
    for n in $(seq 0 49); do echo "High Score $n=Marnoc,1,4/3/2009,0"; done
} | settings

start_display
start_game "$1"
game_pid=${pids[-1]}

# Waits up to $2 seconds for a visible window whose title matches $1; prints its id.
wait_window() {
    local id
    for _ in $(seq $(($2 * 10))); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

xdotool key Return
sleep 2
# The paddle goes to the left edge and stays there: the ball is soon lost.
xdotool keydown Left
sleep 1
xdotool keyup Left

# "Game Over" is titled with the product name alone; its OK button is the default.
if ! over=$(wait_window '^Quorvel$' 90); then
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
# The new row is rank 1: its cells turn white and back every half second.
sleep 0.7
shots=()
for i in 1 2 3 4; do
    import -window "$list" "$work/list$i.png"
    shots+=("$(convert "$work/list$i.png" -crop 505x40+8+8 +repage -format '%#' info:)")
    sleep 0.25
done
if [ "$(printf '%s\n' "${shots[@]}" | sort -u | wc -l)" -lt 2 ]; then
    echo "FAIL: the new row does not blink" >&2
    exit 1
fi

kill -9 "$game_pid"
conf="$XDG_CONFIG_HOME/Quorvel/Quorvel.conf"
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
