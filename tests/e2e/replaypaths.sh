#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The paths that once made a replay differ from its game, played with the real window: a menu
# opened and closed on the opening screen, an arrow key held down into Play, the first-play
# dialog answered, lasers fired, About opened in the middle of the game, then Reset. The kept
# replay must verify in the simulator; then SIGTERM ends a second game as Exit would, and the
# replay window, ended the same way, leaves no scratch folder behind.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
sim="$(dirname "$1")/quorvel-sim"

settings 'Game Options/Show Play Info=True' 'Play Options/Control Paddle with Mouse=False'

start_display
export QT_LOGGING_RULES="quorvel.replay.info=true"
start_game "$1"

# Waits until the game log says its n-th replay was kept; prints the file.
kept_count() { [ "$(grep -c "replay kept" "$work/game.log")" -ge "$1" ]; }
kept_replay() {
    local n=$1 line
    wait_until 20 kept_count "$n" || true
    line=$(grep "replay kept" "$work/game.log" | sed -n "${n}p")
    [ -n "$line" ] || { echo "FAIL: replay $n was not kept" >&2; cat "$work/game.log" >&2; exit 1; }
    sed -E 's/^.*replay kept: (.*) \(.*$/\1/' <<<"$line"
}

verify() {
    if ! "$sim" --replay "$1" --verify; then
        echo "FAIL: quorvel-sim does not verify $1" >&2
        cat "$1" >&2
        exit 1
    fi
}

xdotool key alt+o
sleep 0.4
xdotool key Escape Escape # the menu, then the menu bar's keyboard mode
sleep 0.3
xdotool windowfocus --sync "$wid" 2>/dev/null || true # the menu bar lets the keys go
xdotool keydown Right
sleep 0.4
xdotool key Return      # Play, with the arrow still held: the first-play dialog opens
sleep 1.2
xdotool key Return      # its OK
xdotool keyup Right
# Without a window manager nobody gives the focus back when a dialog closes; a player clicks.
refocus() { xdotool windowfocus --sync "$wid" 2>/dev/null || true; }
refocus
sleep 0.8
xdotool key space
sleep 0.3
xdotool key alt+h Right # Help, past High Scores with the same mnemonic
sleep 0.3
xdotool key a           # About, while the game runs
sleep 1.2
xdotool key Return
refocus
xdotool key space keydown Left
sleep 0.3
xdotool keyup Left key d
sleep 1
xdotool key ctrl+r
first=$(kept_replay 1)
echo "first game: $first"
# The recording holds what happened: the held arrow in its starting state, the first-play
# dialog and About with their moments.
for record in "^latches 39 " " dialog info [0-9]* 0 " " dialog about " " about$"; do
    grep -q "$record" "$first" || { echo "FAIL: no \"$record\" in the replay" >&2; cat "$first" >&2; exit 1; }
done
verify "$first"

# A second game ended by SIGTERM is kept as Exit keeps it, without the question.
refocus
xdotool key Return
sleep 1.2
xdotool key Return
refocus
sleep 2
kill -TERM "$game_pid"
wait_gone "$game_pid" 10 || { echo "FAIL: the game did not end at SIGTERM" >&2; exit 1; }
second=$(kept_replay 2)
echo "second game: $second"
verify "$second"
if ls "$HOME"/.local/share/Quorvel/replays/*.part >/dev/null 2>&1; then
    echo "FAIL: a part file was left behind" >&2
    exit 1
fi
grep -q "^Show Play Info=" "$XDG_CONFIG_HOME/Quorvel/Quorvel.conf" ||
    { echo "FAIL: the settings were not stored at SIGTERM" >&2; exit 1; }

# The replay window ended by SIGTERM removes its scratch folder.
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
"$1" --replay "$first" >"$work/replay.log" 2>&1 &
viewer=$!
pids+=("$viewer")
scratch_made() { ls "$TMPDIR"/* >/dev/null 2>&1; }
wait_until 10 scratch_made || { echo "FAIL: the replay window made no scratch folder" >&2; exit 1; }
wait_window '^Replay of' 10 >/dev/null
kill -TERM "$viewer"
wait "$viewer" || true
if ls "$TMPDIR"/* >/dev/null 2>&1; then
    echo "FAIL: the replay window left $(ls "$TMPDIR") behind" >&2
    exit 1
fi
echo "PASS"
