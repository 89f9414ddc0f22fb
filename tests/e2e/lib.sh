# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of the end-to-end checks: a private X display, a private settings folder,
# and the real game started in it. Sourced by the check scripts.
set -euo pipefail

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME/Quorvel" "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM

# Writes the settings file the game starts with.
settings() { cat > "$XDG_CONFIG_HOME/Quorvel/Quorvel.conf"; }

source "$(dirname "${BASH_SOURCE[0]}")/display.sh"

# Starts the game and waits for its window; sets $wid. On a busy CI machine the game's first
# connection to a server that already answers xdotool is now and then refused ("could not
# connect to display"); such a start is tried again, twice at most, and said on stderr.
start_game() {
    local attempt game
    wid=""
    for attempt in 1 2 3; do
        "$1" >"$work/game.log" 2>&1 &
        game=$!
        pids+=("$game")
        for _ in $(seq 300); do
            wid=$(xdotool search --onlyvisible --name '^Quorvel' 2>/dev/null | head -n 1 || true)
            [ -n "$wid" ] && break
            kill -0 "$game" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$wid" ] && break
        grep -q "could not connect to display" "$work/game.log" || break
        echo "start $attempt: the game could not connect to $DISPLAY; trying again" >&2
        wait "$game" 2>/dev/null || true
        unset 'pids[-1]'
        sleep 1
    done
    if [ -z "$wid" ]; then
        echo "the game window did not appear on $DISPLAY" >&2
        cat "$work/game.log" >&2
        # What became of the X server, for a failure seen only on a busy machine.
        echo "X server: $(xdotool getmouselocation 2>&1 | head -n 1)" >&2
        [ -f "$work/xvfb.log" ] && cat "$work/xvfb.log" >&2
        return 1
    fi
    xdotool mousemove --window "$wid" 450 200
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 0.5
}
