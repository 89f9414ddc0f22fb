# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the package checks: starts an installed game under a private Xvfb with an empty
# home, looks at its first screen, and exits through the Exit button. Sourced.
set -euo pipefail

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A player's first start: nothing in the home folder, no XDG variables.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" ASAN_OPTIONS=detect_leaks=0
unset XDG_CONFIG_HOME QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/display.sh"

# The colour of one pixel of a screenshot as "R G B".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]\n" info:; }

# Starts the installed program $1, checks its opening screen and exits through the Exit
# button; then the settings file must exist.
check_installed_game() {
    local program=$1 wid="" game_pid
    start_display
    "$program" >"$work/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    for _ in $(seq 300); do
        wid=$(xdotool search --onlyvisible --name '^Quorvel$' 2>/dev/null | head -n 1 || true)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    if [ -z "$wid" ]; then
        echo "FAIL: the game window did not appear" >&2
        cat "$work/game.log" >&2
        return 1
    fi
    sleep 1.5
    # One window only: a message about missing data files would be a second one.
    local windows
    windows=$(xdotool search --onlyvisible --name '^Quorvel$' 2>/dev/null | wc -l)
    if [ "$windows" -ne 1 ]; then
        echo "FAIL: $windows windows named Quorvel; a start-up message is showing" >&2
        return 1
    fi
    import -window "$wid" "$work/shot.png"
    local height field_top
    height=$(identify -format '%h' "$work/shot.png")
    # The client area, 606 px high, lies under the menu bar; the field's inner area starts
    # 4 px in and 2 px down from it.
    field_top=$((height - 606 + 2))
    read -r r g b < <(pixel "$work/shot.png" 10 $((field_top + 300)))
    echo "background at (10, 300) of the field: $r $g $b"
    if ! [ "$g" -gt 150 ] || ! [ "$b" -gt 150 ] || ! [ "$r" -lt "$g" ]; then
        echo "FAIL: the field is not turquoise: the default background was not loaded" >&2
        return 1
    fi
    # Cell 12 of the opening frame: row 1, column 1, at (96, 40) in the field.
    read -r r g b < <(pixel "$work/shot.png" $((4 + 96 + 36)) $((field_top + 40 + 16)))
    echo "frame brick body: $r $g $b"
    if ! [ "$r" -gt 100 ] || ! [ "$r" -lt 160 ] || ! [ "$g" -lt 40 ] || ! [ "$b" -lt 50 ]; then
        echo "FAIL: the opening frame is not maroon bricks" >&2
        return 1
    fi
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    xdotool key alt+x
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        echo "FAIL: the game did not exit through its Exit button" >&2
        return 1
    fi
    if [ ! -s "$HOME/.config/Quorvel/Quorvel.conf" ]; then
        echo "FAIL: no settings file in ~/.config/Quorvel after exit" >&2
        ls -laR "$HOME" >&2
        return 1
    fi
    if grep -v -e '^QStandardPaths' -e '^$' "$work/game.log" >&2; then
        echo "FAIL: the game wrote the messages above" >&2
        return 1
    fi
    echo "the installed game opened on its own data and kept its settings in ~/.config"
}
