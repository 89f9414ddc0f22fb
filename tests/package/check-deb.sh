#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built quorvel_<version>_<arch>.deb: its control fields, lintian (no errors; the
# warnings are listed), the files it installs, and the installed game itself, unpacked with
# `dpkg -x` into a throw-away root and started with an empty home. Usage: check-deb.sh DEB
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
deb=$1
case "$(basename "$deb")" in
quorvel_1.0.0_"$(dpkg --print-architecture)".deb) ;;
*) echo "FAIL: the package is named $(basename "$deb")" >&2; exit 1 ;;
esac
dpkg-deb --field "$deb" Package Version Maintainer Section Depends
depends=$(dpkg-deb --field "$deb" Depends)
for needed in qt6-wayland libqt6widgets6 libsdl2-2.0-0 libwmf fonts-wine fonts-paratype fonts-dejavu-core; do
    case "$depends" in *"$needed"*) ;; *) echo "FAIL: Depends lacks $needed" >&2; exit 1 ;; esac
done
case "$depends" in *multimedia*) echo "FAIL: Depends names Qt Multimedia, which sound no longer uses" >&2; exit 1 ;; esac
[ -n "$(dpkg-deb --field "$deb" Description | sed -n 2p)" ] || { echo "FAIL: no long description" >&2; exit 1; }

if command -v lintian >/dev/null; then
    lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
    cat "$work/lintian.txt"
    if grep -q '^E:' "$work/lintian.txt"; then
        echo "FAIL: lintian reports errors" >&2
        exit 1
    fi
else
    echo "lintian is not installed; skipped"
fi

dpkg -x "$deb" "$work/root"
"$here/layout.sh" "$work/root/usr"
check_installed_game "$work/root/usr/games/quorvel"
echo "PASS"
