#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sound effects are read once: the real game in demo mode, where edge, paddle, brick and laser
# effects take turns, traced with strace. Every WAV file may be opened once, and no thread may
# start once the effects have loaded. The effects load for the audio device, which a private
# PulseAudio server gives.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

if ! command -v strace >/dev/null || ! strace -f -qq -e trace=none true 2>/dev/null; then
    echo "SKIP: strace is missing or may not trace here"
    exit 77
fi

start_pulse
settings 'Sounds/Play Sounds=True'
trace="$work/trace"
cat >"$work/traced-game" <<SCRIPT
#!/bin/sh
exec strace -f -qq -ttt -e trace=clone,clone3,openat -o "$trace" "$1"
SCRIPT
chmod +x "$work/traced-game"
start_display
start_game "$work/traced-game"
menu alt+o m # Demo Mode: edge, paddle, brick and laser effects take turns
# The effects load when the first one is asked for. Four more seconds of demo play then show
# whether playing them reads a file again or starts a thread (the loading is given one second).
if ! wait_log "$trace" '\.wav"' 30; then
    echo "FAIL: no effect was played" >&2
    cat "$work/game.log" >&2
    exit 1
fi
sleep 4

echo "WAV files opened:"
grep -o '[A-Za-z0-9]*\.wav"' "$trace" | sort | uniq -c
status=0
if grep -o '[A-Za-z0-9]*\.wav"' "$trace" | sort | uniq -d | grep -q .; then
    echo "FAIL: an effect file was read more than once" >&2
    status=1
fi
if ! grep -q '\.wav"' "$trace"; then
    echo "FAIL: no effect was played" >&2
    cat "$work/game.log" >&2
    status=1
fi
# Opening the audio device starts its thread (SDL's and the sound server's); nothing later may.
late=$(awk '/\.wav"/ && !first { first = $2 }
            first && /clone3?\(/ && $2 > first + 1 { n++ }
            END { print n + 0 }' "$trace")
echo "threads started more than 1 s after the first effect file was read: $late"
if [ "$late" -gt 0 ]; then
    echo "FAIL: playing effects starts threads" >&2
    status=1
fi
[ "$status" -eq 0 ] && echo "PASS"
exit "$status"
