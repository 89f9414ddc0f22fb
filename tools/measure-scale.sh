#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the window shown bigger against the plain window, in one run per screen size, under
# a private Xvfb of 1920 x 1080 and one of 3840 x 2160:
#  - CPU while demo mode plays, as a share of one core: the window at 100 % and the same game
#    full screen, in alternating samples of the same length, reported as medians and their ratio
#    (goals: at most 2 at 1920 x 1080, at most 4 at 3840 x 2160);
#  - the time of one full repaint of the field at 100 %, at each zoom step the screen has room
#    for, and full screen (quorvel-scale-probe).
# Not a test: it takes a few minutes.
#
# Usage: tools/measure-scale.sh BUILD_DIR [--rounds N] [--seconds S] [--screens "WxH ..."]
#   BUILD_DIR  a Release build configured with -DQUORVEL_SANITIZE=OFF -DQUORVEL_BENCH=ON, with
#              the targets quorvel and quorvel-scale-probe built
#   --rounds   pairs of samples, plain and full screen (default 5)
#   --seconds  length of one sample (default 10)
#   --screens  the Xvfb screen sizes (default "1920x1080 3840x2160")
set -euo pipefail

usage() { sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; }
if [ $# -lt 1 ] || [ "$1" = --help ] || [ "$1" = -h ]; then
    usage
    [ $# -ge 1 ] && exit 0 || exit 2
fi
bin="$1/bin"
shift
rounds=5 seconds=10 screens="1920x1080 3840x2160"
while [ $# -gt 0 ]; do
    case "$1" in
    --rounds) rounds=$2 ;;
    --seconds) seconds=$2 ;;
    --screens) screens=$2 ;;
    *) usage >&2; exit 2 ;;
    esac
    shift 2
done
for program in quorvel quorvel-scale-probe; do
    if [ ! -x "$bin/$program" ]; then
        echo "$bin/$program is missing: build it in a Release build with -DQUORVEL_BENCH=ON" >&2
        exit 2
    fi
done

here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/tests/e2e/lib.sh"

settings

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
hz=$(getconf CLK_TCK)
# CPU of the game over one sample, in % of one core.
sample() {
    local t0 t1
    t0=$(cpu_ticks "$game_pid")
    sleep "$seconds"
    t1=$(cpu_ticks "$game_pid")
    awk -v t=$((t1 - t0)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}
full_screen() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]
}

summary=()
for screen in $screens; do
    sw=${screen%x*} sh=${screen#*x}
    start_display "${screen}x24"
    echo "== $screen on $DISPLAY"
    start_game "$bin/quorvel"
    menu alt+o m # Demo Mode starts a game that plays itself
    sleep 3
    : >"$work/plain.cpu"
    : >"$work/full.cpu"
    for round in $(seq "$rounds"); do
        plain=$(sample)
        echo "$plain" >>"$work/plain.cpu"
        xdotool key F11
        wait_until 10 full_screen "$sw" "$sh" || { echo "F11 did not fill the screen" >&2; exit 1; }
        sleep 1
        full=$(sample)
        echo "$full" >>"$work/full.cpu"
        xdotool key F11
        wait_until 10 bash -c "! xdotool getwindowgeometry --shell $wid | grep -qx WIDTH=$sw"
        sleep 1
        echo "  sample $round: window at 100 % $plain, full screen $full (% of one core)"
    done
    plain=$(median <"$work/plain.cpu")
    full=$(median <"$work/full.cpu")
    ratio=$(awk -v a="$full" -v b="$plain" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
    goal=$([ "$sh" -ge 2000 ] && echo 4 || echo 2)
    stop_game
    echo "  full-field repaints (quorvel-scale-probe):"
    "$bin/quorvel-scale-probe" 2>/dev/null | sed 's/^/    /' | tee -a "$work/probe-$screen.txt"
    summary+=("$(printf '%-10s  CPU in demo mode %6s %% at 100 %%, %6s %% full screen: ratio %s (goal %s or less)' \
        "$screen" "$plain" "$full" "$ratio" "$goal")")
done
echo
printf '%s\n' "${summary[@]}"
