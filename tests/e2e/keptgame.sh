#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A short game makes a new high score entry; the list offers its game, which plays back in a
# replay window to the entry's score; the index names the file, which the simulator verifies
# and sums up with that score.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
sim="$(dirname "$1")/quorvel-sim"

table=()
for n in $(seq 0 49); do table+=("High Scores/High Score $n=Marnoc,1,4/3/2009,0"); done
settings 'Game Options/Show Non Default Info=False' 'Game Options/Show Scoring Info=False' \
    'Play Options/Control Paddle with Mouse=False' 'Play Options/Initial Balls=1' \
    'Play Options/Ball Speed=20' "${table[@]}"
start_display
start_game "$1"

# A laser for a few points, then the paddle waits at the left edge: the ball is soon lost.
xdotool key Return
sleep 1.5
xdotool key space
xdotool keydown Left
over=$(wait_window '^Quorvel$' 90 --not "$wid") || { echo "FAIL: no game over" >&2; exit 1; }
xdotool keyup Left
xdotool windowfocus --sync "$over" 2>/dev/null || true
xdotool key Return
name=$(wait_window '^Enter Your Player Name!$' 10) || { echo "FAIL: no name dialog" >&2; exit 1; }
xdotool windowfocus --sync "$name" 2>/dev/null || true
xdotool type --delay 30 "Tess"
xdotool key Return
list=$(wait_window '^Quorvel High Scores$' 10) || { echo "FAIL: no high score list" >&2; exit 1; }
# The game is kept once its last dialog closes; the list opened afterwards offers it.
xdotool windowfocus --sync "$list" 2>/dev/null || true
xdotool key Escape
wait_until 10 sh -c "! xdotool search --onlyvisible --name '^Quorvel High Scores$' >/dev/null 2>&1"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
menu alt+h v
list=$(wait_window '^Quorvel High Scores$' 10) || { echo "FAIL: the list did not open again" >&2; exit 1; }

# The entry's game, as the index ties it.
index="$HOME/.local/share/Quorvel/replays/index"
wait_until 10 test -s "$index" || { echo "FAIL: no index of kept games" >&2; exit 1; }
cat "$index"
file="$HOME/.local/share/Quorvel/replays/$(awk -F'\t' '/^game-/ && $2 ~ /^Tess/ { print $1 }' "$index")"
[ -f "$file" ] || { echo "FAIL: the index names no kept file for Tess" >&2; exit 1; }
score=$(awk -F'\t' '$2 ~ /^Tess/ { n = split($2, f, ","); print f[n] }' "$index")
echo "entry: $score points, game $file"

# Rank 1 selected with a click, then Ctrl+W: the replay window opens over the game.
xdotool windowfocus --sync "$list" 2>/dev/null || true
xdotool mousemove --window "$list" 60 38 click 1
xdotool key ctrl+w
viewer=$(wait_window '^Replay of' 10) || { echo "FAIL: no replay window" >&2; exit 1; }
xdotool windowfocus --sync "$viewer" 2>/dev/null || true
xdotool keydown Right
wait_log "$work/game.log" "replay ended" 60 || { echo "FAIL: the playback did not end" >&2; cat "$work/game.log" >&2; exit 1; }
xdotool keyup Right
ended=$(grep "replay ended" "$work/game.log")
echo "$ended"
case "$ended" in
*"Score: $(printf "%'d" "$score")"*) ;;
*) echo "FAIL: the playback did not end on the entry's score $score" >&2; exit 1 ;;
esac
xdotool key Escape
wait_until 10 sh -c "! xdotool search --onlyvisible --name '^Replay of' >/dev/null 2>&1" ||
    { echo "FAIL: the replay window did not close" >&2; exit 1; }

summary=$("$sim" --replay "$file" --verify --summary) || { echo "FAIL: the game does not verify" >&2; exit 1; }
echo "$summary"
case "$summary" in
*"\"score\":$score,"*'"verified":true'*) ;;
*) echo "FAIL: the summary does not report the entry's score, verified" >&2; exit 1 ;;
esac
echo "PASS"
