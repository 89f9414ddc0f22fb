#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb, killed with SIGKILL at random moments of start-up and of exit, on a
# settings file with a full high score table: after every kill the file is either the one it
# started with or the one a normal exit writes, whole.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

table=("High Scores/Current User=Anne")
for n in $(seq 0 49); do
    table+=("High Scores/High Score $n=Player $n,$((70 - n)),12/$((1 + n % 28))/2025,$((900000 - n * 1000))")
done
{
    echo "; kept by hand"
    settings_text "${table[@]}"
} >"$work/seed.conf"

start_display

# Starts the game on the seed file; sets $game_pid.
start_on_seed() {
    cp "$work/seed.conf" "$conf"
    start_game "$1"
}
exit_game() { xdotool key alt+x; } # "E&xit"

# What a normal exit writes, and how long after the key the file changes (in ms).
start_on_seed "$1"
pressed=$(date +%s%N)
exit_game
stored=""
for _ in $(seq 1000); do
    if [ -z "$stored" ] && ! cmp -s "$conf" "$work/seed.conf"; then
        stored=$((($(date +%s%N) - pressed) / 1000000))
    fi
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.01
done
echo "a normal exit stored the file ${stored:-?} ms after the key"
if kill -0 "$game_pid" 2>/dev/null || cmp -s "$conf" "$work/seed.conf"; then
    echo "FAIL: a normal exit did not store the settings" >&2
    exit 1
fi
cp "$conf" "$work/exited.conf"

RANDOM=20261216
check() {
    if cmp -s "$conf" "$work/seed.conf"; then
        echo "$1: the file as it was"
    elif cmp -s "$conf" "$work/exited.conf"; then
        echo "$1: the file as a normal exit writes it"
    else
        echo "FAIL: $1 left a file that is neither:" >&2
        diff "$work/exited.conf" "$conf" >&2 || true
        exit 1
    fi
}
for i in 1 2 3; do
    cp "$work/seed.conf" "$conf"
    "$1" >"$work/game.log" 2>&1 &
    pid=$!
    sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    check "kill $i in start-up"
done
for i in 1 2 3 4 5; do
    start_on_seed "$1"
    exit_game
    # Around the moment the file was stored: before, during or after the write.
    wait_ms=$((RANDOM % (2 * stored + 1)))
    sleep "$(printf '%d.%03d' $((wait_ms / 1000)) $((wait_ms % 1000)))"
    kill -9 "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    check "kill $i in exit, ${wait_ms} ms after the key"
done
echo "PASS"
