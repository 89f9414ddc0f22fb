#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game with sounds on and no audio device at all (no sound server in this private
# session): play goes on, and the missing device is mentioned once, not once per effect.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

settings <<'CONF'
[Game Options]
Show Play Info=False
[Sounds]
Play Sounds=True
CONF

start_display
start_game "$1"
game_pid=${pids[-1]}
xdotool key Return
sleep 6 # the ball hits the edges and bricks: several effects
if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "FAIL: the game ended" >&2
    cat "$work/game.log" >&2
    exit 1
fi
said=$(grep -c "No audio device detected" "$work/game.log" || true)
echo "\"No audio device detected\" said $said time(s)"
if [ "$said" -gt 1 ]; then
    echo "FAIL: the missing audio device is reported more than once" >&2
    exit 1
fi
echo "PASS"
