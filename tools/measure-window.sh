#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game window against its yardsticks in one run, under one private Xvfb:
#  - CPU until the first painted window, against a bare Qt Widgets main window with a menu bar
#    from the same build, against that window showing the opening screen's texts in the
#    game's faces, and against those texts over the opening screen's picture
#    (quorvel-startup-probe, starts in turn, medians of the pairs);
#  - CPU while demo mode plays, as a share of one core, and the peak resident memory (VmHWM)
#    with sounds on, played into a private PulseAudio null sink; against the floors of a bare
#    window moving a square at the game's tick rate, without and with SDL's game controllers
#    and audio device open, and for memory also of the opening screen with SDL open, without
#    and with a clean copy of the field's picture (the background twin the game erases from);
#  - LBreakout2 sitting in its menu over the very same seconds, when it is installed;
#  - the spacing of the frames each window shows over the same seconds of demo mode and of
#    LBreakout2's menu, watched through the X server (quorvel-frame-watch).
# Prints the figures, their ratios and the goals. Not a test: it takes a few minutes.
#
# Usage: tools/measure-window.sh BUILD_DIR [--starts N] [--rounds N] [--seconds S]
#   BUILD_DIR  a Release build configured with -DQUORVEL_SANITIZE=OFF -DQUORVEL_BENCH=ON, with
#              the targets quorvel, quorvel-sound, quorvel-startup-probe,
#              quorvel-bare-window, quorvel-text-window, quorvel-picture-window,
#              quorvel-bare-sdl, quorvel-opening-sdl and quorvel-frame-watch built
#   --starts   start-up pairs (default 9)
#   --rounds   CPU samples of demo mode and LBreakout2's menu, reported as medians (default 3)
#   --seconds  length of one sample and of the frame watch (default 30: at 100 clock ticks a
#              second, a shorter sample cannot tell 0.7 % of a core from 0.8 %)
set -euo pipefail

usage() { sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'; }
if [ $# -lt 1 ] || [ "$1" = --help ] || [ "$1" = -h ]; then
    usage
    [ $# -ge 1 ] && exit 0 || exit 2
fi
bin="$1/bin"
shift
starts=9 rounds=3 seconds=30
while [ $# -gt 0 ]; do
    case "$1" in
    --starts) starts=$2 ;;
    --rounds) rounds=$2 ;;
    --seconds) seconds=$2 ;;
    *) usage >&2; exit 2 ;;
    esac
    shift 2
done
for program in quorvel quorvel-startup-probe quorvel-bare-window quorvel-text-window \
    quorvel-picture-window quorvel-bare-sdl quorvel-opening-sdl quorvel-frame-watch; do
    if [ ! -x "$bin/$program" ]; then
        echo "$bin/$program is missing: build it in a Release build with -DQUORVEL_BENCH=ON" >&2
        exit 2
    fi
done
lbreakout=$(PATH="$PATH:/usr/games" command -v lbreakout2 || true)

here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/tests/e2e/lib.sh"

# What a player runs: sounds on (the default), played into a null sink of a private sound server.
settings "Sounds/Play Sounds=True"
start_pulse

# CPU ticks (user + system, every thread) a process has used so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Peak resident memory in MiB.
vm_hwm() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

# Wide enough for the game, LBreakout2 and the two floors side by side: a covered window shows
# no frames.
start_display 3500x1100x24
echo "Start-up: $starts pairs of starts on $DISPLAY, CPU until the first painted window"
"$bin/quorvel-startup-probe" --runs "$starts" "$bin/quorvel" "$bin/quorvel-bare-window" \
    "$bin/quorvel-text-window" "$bin/quorvel-picture-window" | tee "$work/startup.txt"
game_start=$(awk '$1 == "game" { print $3 }' "$work/startup.txt")
bare_start=$(awk '$1 == "bare" { print $4 }' "$work/startup.txt")
start_ratio=$(awk '/^start-up ratio/ { print $3 }' "$work/startup.txt")
text_start=$(awk '$1 == "text" { print $4 }' "$work/startup.txt")
text_ratio=$(awk '/^over the text window/ { print $5 }' "$work/startup.txt")
picture_start=$(awk '$1 == "picture" { print $4 }' "$work/startup.txt")
picture_ratio=$(awk '/^over the picture window/ { print $5 }' "$work/startup.txt")

start_game "$bin/quorvel"
menu alt+o m # Demo Mode starts a game that plays itself
# LBreakout2 once the game needs no more keys: none of them can reach it.
lb_pid=""
if [ -n "$lbreakout" ]; then
    "$lbreakout" >"$work/lbreakout2.log" 2>&1 &
    lb_pid=$!
    pids+=("$lb_pid")
fi
# Starts a yardstick window: the command after the first four arguments, its output in
# $work/$4, waits for the window titled $1 and moves it to ($2, $3). Sets $started to its pid.
start_floor() {
    local title=$1 x=$2 y=$3 log=$4
    shift 4
    "$@" >"$work/$log" 2>&1 &
    started=$!
    pids+=("$started")
    xdotool windowmove "$(wait_window "$title" 20)" "$x" "$y"
}
# The floor: a bare Qt window moving a square at the game's tick rate.
start_floor '^Bare window$' 1760 0 floor.log env QUORVEL_BARE_ANIMATE=1 "$bin/quorvel-bare-window"
floor_pid=$started
# The same with SDL's game controllers and an audio device open as the game's, fed silence.
start_floor '^Bare window with SDL$' 2600 0 sound-floor.log \
    env QUORVEL_BARE_ANIMATE=1 "$bin/quorvel-bare-sdl"
sound_floor_pid=$started
# The floors of memory: the opening screen, texts over the picture, with SDL open the same way,
# and the same holding the field's twin. Below the others: their frames are not watched.
start_floor '^Opening screen with SDL$' 1760 700 opening-floor.log "$bin/quorvel-opening-sdl"
opening_floor_pid=$started
start_floor '^Opening screen with SDL and its twin$' 2600 700 twin-floor.log \
    env QUORVEL_OPENING_TWIN=1 "$bin/quorvel-opening-sdl"
twin_floor_pid=$started
sleep 5 # LBreakout2 to its menu

echo
echo "CPU over $rounds samples of $seconds s, the same seconds for each program (% of one core):"
hz=$(getconf CLK_TCK)
# CPU ticks used over one sample as a percentage of one core.
share() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }
: >"$work/game.cpu"
: >"$work/lb.cpu"
: >"$work/floor.cpu"
: >"$work/sound-floor.cpu"
# Says so and stops measuring a program that has ended.
alive() {
    kill -0 "$1" 2>/dev/null && return 0
    echo "$2 ended during the measurement; its output:" >&2
    tail -n 5 "$3" >&2
    return 1
}
for round in $(seq "$rounds"); do
    alive "$game_pid" quorvel "$work/game.log" || exit 1
    if [ -n "$lb_pid" ] && ! alive "$lb_pid" lbreakout2 "$work/lbreakout2.log"; then
        lb_pid="" # the game's own figures go on
    fi
    g0=$(cpu_ticks "$game_pid")
    f0=$(cpu_ticks "$floor_pid")
    s0=$(cpu_ticks "$sound_floor_pid")
    if [ -n "$lb_pid" ]; then l0=$(cpu_ticks "$lb_pid" 2>/dev/null) || lb_pid=""; fi
    sleep "$seconds"
    g1=$(cpu_ticks "$game_pid")
    f1=$(cpu_ticks "$floor_pid")
    s1=$(cpu_ticks "$sound_floor_pid")
    g=$(share $((g1 - g0)))
    f=$(share $((f1 - f0)))
    echo "$g" >>"$work/game.cpu"
    sf=$(share $((s1 - s0)))
    echo "$f" >>"$work/floor.cpu"
    echo "$sf" >>"$work/sound-floor.cpu"
    line="  sample $round: game in demo mode $g, bare window moving a square $f, with SDL $sf"
    if [ -n "$lb_pid" ] && l1=$(cpu_ticks "$lb_pid" 2>/dev/null); then
        l=$(share $((l1 - l0)))
        echo "$l" >>"$work/lb.cpu"
        line+=", lbreakout2 in its menu $l"
    fi
    echo "$line"
done

echo
echo "Frames over $seconds s (gaps between presents, ms):"
"$bin/quorvel-frame-watch" "$wid" "$seconds" --tick 25 >"$work/game.frames" &
watch_game=$!
lb_wid=""
if [ -n "$lb_pid" ] && lb_wid=$(visible_window LBreakout2); then
    "$bin/quorvel-frame-watch" "$lb_wid" "$seconds" >"$work/lb.frames" &
    wait $! || lb_wid=""
fi
wait "$watch_game"
sed 's/^/  quorvel in demo mode: /' "$work/game.frames"
[ -n "$lb_wid" ] && sed 's/^/  lbreakout2 in its menu: /' "$work/lb.frames"
# The spread of the gaps relative to their mean, which compares programs of any frame rate.
spread() { awk '{ for (i = 1; i < NF; i++) v[$i] = $(i + 1) } END { if (v["mean"] > 0) printf "%.3f", v["sd"] / v["mean"]; else print "-" }' "$1"; }
field() { awk -v k="$2" '{ for (i = 1; i < NF; i++) if ($i == k) print $(i + 1) }' "$1"; }

game_cpu=$(median <"$work/game.cpu")
floor_cpu=$(median <"$work/floor.cpu")
sound_floor_cpu=$(median <"$work/sound-floor.cpu")
sound_floor_hwm=$(vm_hwm "$sound_floor_pid")
bare_hwm=$(vm_hwm "$floor_pid")
opening_floor_hwm=$(vm_hwm "$opening_floor_pid")
twin_floor_hwm=$(vm_hwm "$twin_floor_pid")
game_hwm=$(vm_hwm "$game_pid")
compare=""
if [ -n "$lb_pid" ] && [ -s "$work/lb.cpu" ] && lb_hwm=$(vm_hwm "$lb_pid" 2>/dev/null); then
    lb_cpu=$(median <"$work/lb.cpu")
    compare=yes
fi

echo
printf '%-28s %10s   %-30s %6s  %s\n' "" "Quorvel" "yardstick" "ratio" "goal"
printf '%-28s %10s   %-30s %6s  %s\n' "CPU to first paint, ms" "$game_start" \
    "bare Qt window $bare_start" "$start_ratio" "1.25 or less"
printf '%-28s %10s   %-30s %6s  %s\n' "" "" "its opening texts $text_start" "$text_ratio" \
    "1.1 or less"
printf '%-28s %10s   %-30s %6s  %s\n' "" "" "texts over the picture $picture_start" \
    "$picture_ratio" "1.1 or less"
if [ -n "$compare" ]; then
    printf '%-28s %10s   %-30s %6s  %s\n' "CPU in demo mode, %" "$game_cpu" \
        "lbreakout2 in its menu $lb_cpu" "$(ratio "$game_cpu" "$lb_cpu")" "0.1 or less"
    printf '%-28s %10s   %-30s %6s  %s\n' "" "" "a moving square $floor_cpu" \
        "$(ratio "$game_cpu" "$floor_cpu")" "floor: $(ratio "$floor_cpu" "$lb_cpu") of lbreakout2"
    printf '%-28s %10s   %-30s %6s  %s\n' "" "" "the same with SDL $sound_floor_cpu" \
        "$(ratio "$game_cpu" "$sound_floor_cpu")" \
        "1.0 or less; floor: $(ratio "$sound_floor_cpu" "$lb_cpu") of lbreakout2"
    printf '%-28s %10s   %-30s %6s  %s\n' "peak memory (VmHWM), MiB" "$game_hwm" \
        "lbreakout2 $lb_hwm" "$(ratio "$game_hwm" "$lb_hwm")" "0.55 or less"
    printf '%-28s %10s   %-30s %6s  %s\n' "" "" "a moving square $bare_hwm" "" \
        "floor: $(ratio "$bare_hwm" "$lb_hwm") of lbreakout2"
    printf '%-28s %10s   %-30s %6s  %s\n' "" "" "the same with SDL $sound_floor_hwm" "" \
        "floor: $(ratio "$sound_floor_hwm" "$lb_hwm") of lbreakout2"
    printf '%-28s %10s   %-30s %6s  %s\n' "" "" "opening screen, SDL $opening_floor_hwm" \
        "$(ratio "$game_hwm" "$opening_floor_hwm")" \
        "floor: $(ratio "$opening_floor_hwm" "$lb_hwm") of lbreakout2"
    printf '%-28s %10s   %-30s %6s  %s\n' "" "" "the same with its twin $twin_floor_hwm" \
        "$(ratio "$game_hwm" "$twin_floor_hwm")" \
        "1.15 or less; floor: $(ratio "$twin_floor_hwm" "$lb_hwm") of lbreakout2"
else
    printf '%-28s %10s\n' "CPU in demo mode, %" "$game_cpu" "peak memory (VmHWM), MiB" "$game_hwm"
    if [ -z "$lbreakout" ]; then
        echo "lbreakout2 is not installed (apt-get install lbreakout2): no comparison with it"
    else
        echo "lbreakout2 ended during the measurement: no comparison with it"
    fi
fi
printf '%-28s %10s   %-30s %6s  %s\n' "frame gaps: sd, ms" "$(field "$work/game.frames" sd)" \
    "" "" "2 or less when idle"
printf '%-28s %10s   %-30s %6s  %s\n' "frame gaps: worst, ms" \
    "$(field "$work/game.frames" worst)" "" "" "50 or less when idle"
# Demo mode draws only when something moved, so gaps of whole ticks are frames with nothing new.
printf '%-28s %10s   %-30s %6s  %s\n' "gaps off the 25 ms ticks: sd" \
    "$(field "$work/game.frames" offtick-sd)" "worst $(field "$work/game.frames" offtick-worst)" \
    "" "2 or less when idle"
if [ -n "$lb_wid" ]; then
    # The game's spread with the ticks it had nothing to show left out: off-tick sd over 25 ms.
    game_spread=$(awk -v sd="$(field "$work/game.frames" offtick-sd)" 'BEGIN { printf "%.3f", sd / 25 }')
    printf '%-28s %10s   %-30s %6s  %s\n' "frame gaps: sd / mean" "$game_spread" \
        "lbreakout2 $(spread "$work/lb.frames")" \
        "$(ratio "$game_spread" "$(spread "$work/lb.frames")")" "0.5 or less when busy"
fi
