#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Real sound: a null-sink PulseAudio server started here, the real game playing effects during
# a game, and a recording of the sink's monitor that must not be silent.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

for tool in pulseaudio parec sox; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed, so real sound cannot be checked here"
        exit 77
    fi
done

pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=yes \
    --load="module-null-sink sink_name=test rate=44100" \
    --load="module-native-protocol-unix auth-anonymous=1" >"$work/pulse.log" 2>&1 || {
    echo "FAIL: the PulseAudio server did not start" >&2
    cat "$work/pulse.log" >&2
    exit 1
}
stop_pulse() { pulseaudio --kill >/dev/null 2>&1 || true; cleanup; }
trap stop_pulse EXIT

settings <<'CONF'
[Game Options]
Show Play Info=False
[Play Options]
Control Paddle with Mouse=False
[Sounds]
Play Sounds=True
CONF

parec -d test.monitor --latency-msec=20 --file-format=wav "$work/rec.wav" &
pids+=($!)
start_display
start_game "$1"
xdotool key Return
sleep 2
for _ in 1 2 3 4 5; do # each shot plays "Laser.wav"
    xdotool key space
    sleep 0.4
done
sleep 1
kill "${pids[0]}" 2>/dev/null || true
sleep 0.3

amplitude=$(sox "$work/rec.wav" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }')
echo "maximum amplitude recorded: ${amplitude:-none}"
if awk -v a="${amplitude:-0}" 'BEGIN { exit !(a > 0.01) }'; then
    echo "PASS"
else
    echo "FAIL: the recording is silent" >&2
    cat "$work/game.log" >&2
    exit 1
fi
