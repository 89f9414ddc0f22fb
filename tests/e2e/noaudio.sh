#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game with sounds on and no audio device at all (no sound server in this private
# session): play goes on, and the missing device is mentioned exactly once, not once per effect.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

settings 'Sounds/Play Sounds=True'
start_display
start_game "$1"
menu alt+o m # Demo Mode: edge, paddle and brick effects from the first seconds on
message="No audio device detected"
if ! wait_log "$work/game.log" "$message" 30; then
    echo "FAIL: the missing audio device was never mentioned" >&2
    cat "$work/game.log" >&2
    exit 1
fi
# The demo keeps asking for effects: several more in these seconds, each of which would say it
# again if the message were not held back.
sleep 3
if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "FAIL: the game ended" >&2
    cat "$work/game.log" >&2
    exit 1
fi
said=$(grep -c "$message" "$work/game.log" || true)
echo "\"$message\" said $said time(s)"
if [ "$said" -ne 1 ]; then
    echo "FAIL: the missing audio device is reported $said times, not once" >&2
    exit 1
fi
echo "PASS"
