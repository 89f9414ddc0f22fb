#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Real sound: a null-sink PulseAudio server started here, the real game playing effects during
# a game, and a recording of the sink's monitor that must not be silent.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

start_pulse

settings 'Play Options/Control Paddle with Mouse=False' 'Sounds/Play Sounds=True'

# Raw samples, so that what has been recorded so far can be measured while recording goes on.
parec -d test.monitor --latency-msec=20 --format=s16le --rate=44100 --channels=2 \
    >"$work/rec.raw" &
recorder=$!
pids+=("$recorder")
start_display
start_game "$1"
amplitude() {
    sox -t raw -e signed -b 16 -r 44100 -c 2 "$work/rec.raw" -n stat 2>&1 |
        awk '/Maximum amplitude/ { print $3 }'
}
# Each shot plays "Laser.wav"; shots start once the game's own start-up wait is over. Fired
# until one is heard.
heard() {
    xdotool key space
    sleep 0.3
    awk -v a="$(amplitude)" 'BEGIN { exit !(a > 0.01) }'
}
xdotool key Return
heard=0
wait_until 15 heard && heard=1
kill "$recorder"
wait "$recorder" 2>/dev/null || true
if [ "$heard" = 1 ]; then
    echo "maximum amplitude recorded: $(amplitude)"
    echo "PASS"
else
    echo "maximum amplitude recorded: $(amplitude)"
    echo "FAIL: the recording is silent" >&2
    cat "$work/game.log" >&2
    exit 1
fi
