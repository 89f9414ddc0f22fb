#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed prefix (e.g. /usr of an unpacked package) holds the game as a desktop
# application and nothing else. Usage: layout.sh PREFIX
set -euo pipefail
prefix=$1
id=io.github.quorvel.Quorvel
expected=(
    games/quorvel
    games/quorvel-sim
    lib/games/quorvel/quorvel-sound.so
    lib/games/quorvel/quorvel-gamepad.so
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man6/quorvel.6.gz
    share/man/man6/quorvel-sim.6.gz
    share/doc/quorvel/copyright
    share/quorvel/BackgroundTurquoise.bmp
    share/quorvel/brick1.emf share/quorvel/brick2.emf share/quorvel/brick3.emf
    share/quorvel/Applause.wav share/quorvel/CollectBonus.wav share/quorvel/EmptyLaser.wav
    share/quorvel/HitEdge.wav share/quorvel/HitPaddle.wav share/quorvel/HitaBrick1.wav
    share/quorvel/HitaBrick32.wav share/quorvel/Laser.wav share/quorvel/LevelComplete.wav
    share/quorvel/Slide.wav
    share/quorvel/translations/quorvel_de.qm share/quorvel/translations/quorvel_es.qm
    share/quorvel/translations/quorvel_fr.qm
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
status=0
for f in "${expected[@]}"; do
    if [ ! -s "$prefix/$f" ]; then
        echo "FAIL: $f is not installed" >&2
        status=1
    fi
done
for size in 16 32 48 64 128 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" 2>/dev/null || true)
    [ "$got" = "${size}x${size}" ] || { echo "FAIL: the ${size} px icon is $got" >&2; status=1; }
done
# Nothing beyond the list (plus the package's changelog): no other tools, no tests.
extra=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort | while read -r f; do
    case " ${expected[*]} " in *" $f "*) ;; *) echo "$f" ;; esac
done | grep -v -x 'share/doc/quorvel/changelog.gz' || true)
if [ -n "$extra" ]; then
    echo "FAIL: installed but not part of the game:" >&2
    echo "$extra" >&2
    status=1
fi
[ $status -eq 0 ] && echo "install layout: ${#expected[@]} files where they belong, nothing else"
exit $status
