#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb: Settings opened from the menu with the keyboard and confirmed with
# Enter stores all nineteen play options at once, while the game is still running.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

settings <<'CONF'
[Game Options]
Show Option Info=False
[Sounds]
Play Sounds=False
CONF

start_display
start_game "$1"
game_pid=${pids[-1]}

# Alt+O opens the Options menu on its first entry; Up wraps round to its last, "&Settings...".
xdotool key alt+o
sleep 0.5
xdotool key Up
sleep 0.2
xdotool key Return
dialog=""
for _ in $(seq 100); do
    dialog=$(xdotool search --onlyvisible --name '^Quorvel Settings$' 2>/dev/null | head -n 1 || true)
    [ -n "$dialog" ] && break
    sleep 0.1
done
if [ -z "$dialog" ]; then
    echo "FAIL: the settings dialog did not open from the menu" >&2
    exit 1
fi
xdotool key Return # OK is the default button
sleep 1

conf="$XDG_CONFIG_HOME/Quorvel/Quorvel.conf"
if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "FAIL: the game is no longer running" >&2
    exit 1
fi
count=$(awk '/^\[/ { section = $0; next } section == "[Play Options]" && /=/ { n++ } END { print n + 0 }' "$conf")
echo "play options stored: $count"
if [ "$count" -ne 19 ]; then
    echo "FAIL: expected the nineteen play options in the settings file" >&2
    cat "$conf" >&2
    exit 1
fi
echo "PASS"
