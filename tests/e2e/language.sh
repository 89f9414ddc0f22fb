#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game speaks the desktop's language (LANGUAGE=de) and the one --lang asks for (fr): the
# settings dialog opened from the menu has its translated title. An unknown language is English.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

settings 'Game Options/Show Option Info=False'
start_display

# Opens Settings (the last entry of the Options menu, reached with Up) and expects its title, a
# pattern: X matches a title's non-ASCII letters in its own encoding, so a dot stands for them.
settings_title() {
    local title="$1"
    menu alt+o Up
    xdotool key Return
    local dialog
    if ! dialog=$(wait_window "^$title\$" 10); then
        echo "FAIL: no settings dialog titled '$title'; the windows are:" >&2
        xdotool search --onlyvisible --name '' getwindowname %@ >&2 2>/dev/null || true
        exit 1
    fi
    echo "settings dialog: $(xdotool getwindowname "$dialog")"
    stop_game
}

LANGUAGE=de start_game "$1"
settings_title 'Quorvel Einstellungen'
LANGUAGE= LC_ALL=C start_game "$1" --lang fr
settings_title 'Quorvel Param.+tres'
start_game "$1" --lang xx
settings_title 'Quorvel Settings'
echo "PASS"
