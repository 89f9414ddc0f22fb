#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started with no display at all, the game says so plainly and exits with 1.
set -euo pipefail
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0 "$1" 2>&1) && status=0 || status=$?
echo "exit $status: $out"
if [ "$status" -ne 1 ] || [[ "$out" != "quorvel: no display found"* ]]; then
    echo "FAIL: expected exit 1 and the no-display message" >&2
    exit 1
fi
echo "PASS"
