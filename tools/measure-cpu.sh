#!/usr/bin/env bash
# Measures the game's CPU use under Xvfb: on the still opening screen, and while a game runs
# (demo mode, so the game keeps playing). With lbreakout2 installed it also measures that game
# sitting in its menu, for comparison. Usage: tools/measure-cpu.sh build/bin/quorvel [seconds]
set -euo pipefail
game=$1
seconds=${2:-20}
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/tests/e2e/lib.sh"

settings <<'CONF'
[Game Options]
Show Play Info=False
[Sounds]
Play Sounds=False
CONF

# CPU seconds used by a process over the measuring period.
cpu_share() {
    local pid=$1 ticks hz=$(getconf CLK_TCK)
    local before after
    before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep "$seconds"
    after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    ticks=$((after - before))
    awk -v t="$ticks" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f%% of one core\n", 100 * t / hz / s }'
}

start_display
start_game "$game"
game_pid=${pids[-1]}
sleep 2
echo -n "quorvel, opening screen: "
cpu_share "$game_pid"
# A game that keeps running: the invulnerable mode (revealed with Shift+I) and the mouse
# driving the paddle.
xdotool key shift+i
sleep 0.3
xdotool key alt+o
sleep 0.5
xdotool key i
sleep 0.5
xdotool key Return
sleep 2
xdotool mousemove --window "$wid" 450 600
echo -n "quorvel, game running: "
cpu_share "$game_pid"
xdotool key ctrl+r
sleep 0.5
xdotool key alt+o
sleep 0.5
xdotool key i # invulnerable mode off again, so that demo mode can start
sleep 0.5
xdotool key alt+o
sleep 0.5
xdotool key m # Demo Mode
sleep 3
echo -n "quorvel, demo game running (lasers flying): "
cpu_share "$game_pid"
kill "$game_pid"

if command -v lbreakout2 >/dev/null; then
    lbreakout2 >/dev/null 2>&1 &
    pids+=($!)
    sleep 5
    echo -n "lbreakout2, in its menu: "
    cpu_share "${pids[-1]}"
fi
