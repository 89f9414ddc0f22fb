#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A short game played with real keys is recorded; the simulator verifies its replay, and the
# window plays it back to the same score line, level and lives.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
sim="$(dirname "$1")/quorvel-sim"

settings 'Play Options/Control Paddle with Mouse=False'
start_display
export QT_LOGGING_RULES="quorvel.replay.info=true"
start_game "$1"

# The game played: the times between the keys are part of it, not waits.
xdotool key Return
sleep 2.5 # the game's own 1.2 s of start-up waits, with room to spare
xdotool keydown Right
sleep 0.4
xdotool keyup Right key space
sleep 0.5
xdotool key space keydown Left
sleep 0.3
xdotool keyup Left key d
sleep 3
xdotool key ctrl+r
wait_log "$work/game.log" "replay kept" 10 || true
kept=$(grep "replay kept" "$work/game.log" || true)
if [ -z "$kept" ]; then
    echo "FAIL: the game did not say where it kept its replay" >&2
    cat "$work/game.log" >&2
    exit 1
fi
file=$(sed -E 's/^.*replay kept: (.*) \(.*$/\1/' <<<"$kept")
live=$(sed -E 's/^.* (\(.*\))$/\1/' <<<"$kept")
echo "live game: $live in $file"
case "$file" in
"$HOME"/.local/share/Quorvel/replays/game-*.replay) ;;
*)
    echo "FAIL: the replay is not in the replay folder: $file" >&2
    exit 1
    ;;
esac

if ! "$sim" --replay "$file" --verify; then
    echo "FAIL: quorvel-sim does not verify the replay" >&2
    cat "$file" >&2
    exit 1
fi

"$1" --replay "$file" >"$work/replay.log" 2>&1 &
pids+=($!)
wait_log "$work/replay.log" "replay ended" 60 || true
ended=$(grep "replay ended" "$work/replay.log" || true)
replayed=$(sed -E 's/^.* (\(.*\))$/\1/' <<<"$ended")
echo "replayed:  $replayed"
if [ -z "$ended" ] || [ "$replayed" != "$live" ]; then
    echo "FAIL: the replay did not end as the game did" >&2
    cat "$work/replay.log" >&2
    exit 1
fi
title=$(xdotool getwindowname "$(visible_window '^Replay of')" 2>/dev/null || true)
echo "replay window: $title"
case "$title" in
"Replay of game-"*"(ended)"*) ;;
*)
    echo "FAIL: the replay window's caption does not say it is an ended replay" >&2
    exit 1
    ;;
esac
# Nothing was written to the settings file by the replay.
if grep -q "replay" "$XDG_CONFIG_HOME/Quorvel/Quorvel.conf"; then
    echo "FAIL: the replay wrote to the settings file" >&2
    exit 1
fi
# A damaged file: a message box that names the file and the line, then exit code 2.
head -c 300 "$file" >"$work/cut.replay"
"$1" --replay "$work/cut.replay" >"$work/cut.log" 2>&1 &
cut_pid=$!
pids+=("$cut_pid")
if ! box=$(wait_window '' 20 --pid "$cut_pid"); then
    echo "FAIL: no message box for a damaged replay" >&2
    cat "$work/cut.log" >&2
    exit 1
fi
xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
if ! wait_gone "$cut_pid" 10; then
    echo "FAIL: the message box for a damaged replay did not close on Enter" >&2
    exit 1
fi
code=0
wait "$cut_pid" || code=$?
echo "damaged file: exit $code, $(cat "$work/cut.log")"
if [ "$code" != 2 ] || ! grep -q "cut.replay: line [0-9]*: " "$work/cut.log"; then
    echo "FAIL: a damaged replay did not give its line and exit code 2" >&2
    exit 1
fi
echo "PASS"
