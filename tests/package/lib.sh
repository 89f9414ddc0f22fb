# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the package checks: starts an installed game under a private Xvfb with an empty
# home, looks at its first screen, and exits through the Exit button. Sourced.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
first_start_home

# Starts the installed program $1, checks its opening screen and exits through the Exit
# button; then the settings file must exist.
check_installed_game() {
    start_display
    start_game "$1"
    # The field shows the default background once the game has painted on its own data.
    if ! wait_until 20 turquoise_field "$wid"; then
        echo "FAIL: the field is not turquoise: the default background was not loaded" >&2
        cat "$work/game.log" >&2
        return 1
    fi
    # One window only: a message about missing data files would come before the window shows.
    local windows
    windows=$(xdotool search --onlyvisible --name '^Quorvel$' 2>/dev/null | wc -l)
    if [ "$windows" -ne 1 ]; then
        echo "FAIL: $windows windows named Quorvel; a start-up message is showing" >&2
        return 1
    fi
    local shot_file="$work/painted.png" height field_top r g b
    height=$(identify -format '%h' "$shot_file")
    # The client area, 606 px high, lies under the menu bar; the field's inner area starts
    # 4 px in and 2 px down from it.
    field_top=$((height - 606 + 2))
    read -r r g b < <(pixel "$shot_file" 10 $((field_top + 300)))
    echo "background at (10, 300) of the field: $r $g $b"
    # Cell 12 of the opening frame: row 1, column 1, at (96, 40) in the field.
    read -r r g b < <(pixel "$shot_file" $((4 + 96 + 36)) $((field_top + 40 + 16)))
    echo "frame brick body: $r $g $b"
    if ! [ "$r" -gt 100 ] || ! [ "$r" -lt 160 ] || ! [ "$g" -lt 40 ] || ! [ "$b" -lt 50 ]; then
        echo "FAIL: the opening frame is not maroon bricks" >&2
        return 1
    fi
    xdotool key alt+x
    if ! wait_gone "$game_pid" 10; then
        echo "FAIL: the game did not exit through its Exit button" >&2
        return 1
    fi
    if [ ! -s "$conf" ]; then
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
