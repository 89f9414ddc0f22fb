#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game natively on Wayland, under weston's headless back end: Demo Mode is chosen
# from the Options menu, the game plays by itself for a few seconds, then Game > Reset and
# Game > Exit end it. Menus are driven through the accessibility bus (AT-SPI), as weston offers
# no way to send keys. The game must exit by itself, with nothing on its output.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

skip() { echo "SKIP: $*"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed"
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    skip "Qt's Wayland platform plug-in (qt6-wayland) is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    skip "the AT-SPI bindings (gir1.2-atspi-2.0) are not installed"

settings

export GAME="$1" HERE="$here" WORK="$work"
export -f wait_until gone
# A private session bus for the accessibility bus, weston on its own socket, then the game.
status=0
timeout 120 dbus-run-session -- bash -c '
    set -u
    weston --backend=headless-backend.so --socket=quorvel-test --idle-time=0 \
        >"$WORK/weston.log" 2>&1 &
    weston_pid=$!
    if ! wait_until 10 test -S "$XDG_RUNTIME_DIR/quorvel-test"; then
        cat "$WORK/weston.log" >&2; kill $weston_pid; exit 3
    fi
    WAYLAND_DISPLAY=quorvel-test QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$GAME" >"$WORK/game.log" 2>&1 &
    game_pid=$!
    /usr/bin/python3 -u "$HERE/wayland-drive.py" >"$WORK/drive.log" 2>&1
    drive=$?
    if ! wait_until 10 gone $game_pid; then
        echo "the game did not exit" >>"$WORK/drive.log"; kill $game_pid; drive=1
    fi
    wait $game_pid; game=$?
    kill $weston_pid 2>/dev/null
    echo "game exit status $game" >>"$WORK/drive.log"
    [ $drive -eq 0 ] && [ $game -eq 0 ]
' 2>"$work/bus.log" || status=$?
cat "$work/drive.log"
if [ $status -ne 0 ]; then
    echo "FAIL: the Wayland run did not go as planned" >&2
    cat "$work/game.log" "$work/weston.log" >&2
    exit 1
fi
if [ -s "$work/game.log" ]; then
    echo "FAIL: the game wrote to its output under Wayland:" >&2
    cat "$work/game.log" >&2
    exit 1
fi
echo "PASS"
