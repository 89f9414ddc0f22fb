#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game's sound in one run, under one private Xvfb and one private PulseAudio server
# whose null sink plays into nothing (tests/e2e/lib.sh), for the game of each build given in
# turn, in demo mode with the default settings (sounds on):
#  - the peak resident memory (VmHWM) after the demo, against LBreakout2's, sitting in its menu
#    before the games, in the same run, when it is installed;
#  - the latency from the rules asking for an effect to its first sample reaching the sink: the
#    game writes the moment of each request on stderr (QUORVEL_SOUND_TRACE), the sink's monitor
#    is recorded with the moment each block arrives, and tools/sound-latency.py matches the
#    two for the effects asked for in quiet.
# Prints the figures. Not a test: it takes a minute or two per build.
#
# Usage: tools/measure-sound.sh BUILD_DIR... [--seconds S] [--keep DIR]
#   BUILD_DIR  a Release build with bin/quorvel built: first the one to compare with (say,
#              another branch's), last the one measured
#   --seconds  how long each game plays in demo mode (default 40)
#   --keep     a folder to keep each build's recording, block times and game log in (N.raw,
#              N.times, N.log for the N-th build), to look at them again with sound-latency.py
set -euo pipefail

usage() { sed -n '3,19p' "$0" | sed 's/^# \{0,1\}//'; }
builds=()
seconds=40
keep=""
while [ $# -gt 0 ]; do
    case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --keep) keep=$(mkdir -p "$2" && cd "$2" && pwd); shift 2 ;;
    --help | -h) usage; exit 0 ;;
    *) builds+=("$(cd "$1" && pwd)"); shift ;;
    esac
done
if [ ${#builds[@]} -eq 0 ]; then
    usage >&2
    exit 2
fi
for build in "${builds[@]}"; do
    if [ ! -x "$build/bin/quorvel" ]; then
        echo "$build/bin/quorvel is missing: build it in a Release build" >&2
        exit 2
    fi
done
lbreakout=$(PATH="$PATH:/usr/games" command -v lbreakout2 || true)

here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/tests/e2e/lib.sh"

vm_hwm() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

start_display
start_pulse
# The default settings, sounds on among them; only the first-play dialog is kept away.
settings 'Sounds/Play Sounds=True'

# LBreakout2 alone first, on a sink of its own: the keys given to the games cannot reach it,
# and nothing it plays is taken for a game's sound.
lb_hwm=""
if [ -n "$lbreakout" ]; then
    pactl load-module module-null-sink sink_name=yardstick >/dev/null
    PULSE_SINK=yardstick "$lbreakout" >"$work/lbreakout2.log" 2>&1 &
    lb_pid=$!
    pids+=("$lb_pid")
    sleep 10 # to its menu, and a while in it
    if kill -0 "$lb_pid" 2>/dev/null; then
        lb_hwm=$(vm_hwm "$lb_pid")
        echo "LBreakout2 in its menu: $lb_hwm MiB"
        kill "$lb_pid"
        wait "$lb_pid" 2>/dev/null || true
    else
        echo "lbreakout2 ended early; its output:" >&2
        tail -n 5 "$work/lbreakout2.log" >&2
    fi
else
    echo "lbreakout2 is not installed (Debian package lbreakout2): no memory ratio"
fi
results=()
for build in "${builds[@]}"; do
    echo
    echo "== $build: demo mode for $seconds s"
    settings 'Sounds/Play Sounds=True'
    mkfifo "$work/monitor"
    python3 "$here/tools/sound-latency.py" record "$work/rec.raw" "$work/rec.times" \
        <"$work/monitor" &
    reader=$!
    parec -d test.monitor --latency-msec=5 --format=s16le --rate=44100 --channels=2 \
        >"$work/monitor" &
    recorder=$!
    pids+=("$recorder" "$reader")
    sleep 1 # the recording runs before the first effect
    QUORVEL_SOUND_TRACE=1 start_game "$build/bin/quorvel"
    menu alt+o m # Demo Mode: a game that plays itself, with its effects
    sleep "$seconds"
    hwm=$(vm_hwm "$game_pid")
    # Killed outright: a game in progress would ask before it quits.
    kill -9 "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    kill "$recorder"
    wait "$recorder" "$reader" 2>/dev/null || true
    rm -f "$work/monitor"
    python3 "$here/tools/sound-latency.py" latency "$work/rec.raw" "$work/rec.times" \
        "$work/game.log" "$here/data" | tee "$work/latency.txt"
    median=$(sed -n 's/^median_ms=//p' "$work/latency.txt")
    if [ -n "$keep" ]; then
        n=$((${#results[@]} + 1))
        cp "$work/rec.raw" "$keep/$n.raw"
        cp "$work/rec.times" "$keep/$n.times"
        cp "$work/game.log" "$keep/$n.log"
    fi
    echo "peak resident memory (VmHWM): $hwm MiB"
    results+=("$build|$hwm|${median:--}")
done

echo
printf '%-40s %10s %12s %16s\n' "build" "VmHWM MiB" "of LBreakout2" "latency median ms"
for line in "${results[@]}"; do
    IFS='|' read -r build hwm median <<<"$line"
    printf '%-40s %10s %12s %16s\n' "$build" "$hwm" "$(ratio "$hwm" "${lb_hwm:-0}")" "$median"
done
[ -n "$lb_hwm" ] && echo "LBreakout2 in its menu: $lb_hwm MiB"
echo "goals: at most 0.55x of LBreakout2's memory, latency median at most 30 ms"
