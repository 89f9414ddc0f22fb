#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a real X server driven by SDL's virtual game controller: the stick and the D-pad
# move the paddle, A fires, Start starts, pauses and resumes, unplugging pauses, and the game
# so played replays exactly. A virtual controller lives in the process that attaches it, so the
# UI test program ($1) shows the real window here instead of the game's own program.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

start_display
export QUORVEL_TEST_PLATFORM=xcb
if ! "$1" --gtest_brief=1 --gtest_filter='GamepadWindow.*' >"$work/test.log" 2>&1; then
    cat "$work/test.log" >&2
    echo "FAIL: the virtual controller's checks failed on $DISPLAY" >&2
    exit 1
fi
grep -E '^\[  PASSED  \]' "$work/test.log"
echo "PASS"
