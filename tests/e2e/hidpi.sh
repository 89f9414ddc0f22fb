#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window under Xvfb at QT_SCALE_FACTOR 1, 2 and 1.5. At 2 the window is twice the
# size, every pixel of the field is a 2 x 2 block of the colour it has at 1, and the status
# texts are drawn at the higher resolution rather than small and spread out. At 1.5 the field
# shows only colours it has at 1 (no blur) and the window keeps its proportions.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

settings
# A screen large enough for the window at scale 2.
start_display 2400x1600x24

# Starts the game at a scale, screenshots its window into $work/shot-SCALE.png once it shows
# the field, and stops it.
shot_at() {
    local scale=$1
    QT_SCALE_FACTOR=$scale start_game "$2"
    if ! wait_until 20 turquoise_field "$wid" "$scale"; then
        echo "FAIL: at scale $scale the field was not painted" >&2
        exit 1
    fi
    shot "$wid" "$work/shot-$scale.png"
    stop_game
}
size() { identify -format '%w %h\n' "$1"; }
# Black pixels (the status texts) in a region WxH+X+Y of a screenshot.
black() {
    convert "$1" -crop "$2" +repage -fx '(r<0.3&&g<0.3&&b<0.3)?1:0' -format '%[fx:int(mean*w*h+0.5)]' info:
}

shot_at 1 "$1"
shot_at 2 "$1"
shot_at 1.5 "$1"
read -r w1 h1 < <(size "$work/shot-1.png")
read -r w2 h2 < <(size "$work/shot-2.png")
read -r w15 h15 < <(size "$work/shot-1.5.png")
echo "window: ${w1}x${h1} at 1, ${w2}x${h2} at 2, ${w15}x${h15} at 1.5"
fail=0
if [ "$w2" -ne $((2 * w1)) ] || [ "$h2" -ne $((2 * h1)) ]; then
    echo "FAIL: at scale 2 the window is not twice the size" >&2
    fail=1
fi
if [ $((w15 * 2)) -lt $((w1 * 3 - 4)) ] || [ $((w15 * 2)) -gt $((w1 * 3 + 4)) ]; then
    echo "FAIL: at scale 1.5 the window is not one and a half times as wide" >&2
    fail=1
fi

# The field's top strip: background and the first row of the brick frame, no text. The client
# area (606 px at scale 1) lies under the menu bar; the field's inner area starts at (4, 2).
top1=$((h1 - 606 + 2))
strip1="880x70+4+$top1"
strip2="1760x140+8+$((h2 - 1212 + 4))"
convert "$work/shot-1.png" -crop "$strip1" +repage "$work/strip-1.png"
convert "$work/shot-2.png" -crop "$strip2" +repage "$work/strip-2.png"
# Sampling every other pixel and doubling it again gives the same picture only if every 2 x 2
# block is one colour; the sample itself must be the field at scale 1.
convert "$work/strip-2.png" -sample 50% "$work/half-2.png"
convert "$work/half-2.png" -sample 200% "$work/again-2.png"
blocks=$(compare -metric AE "$work/strip-2.png" "$work/again-2.png" null: 2>&1 || true)
same=$(compare -metric AE "$work/strip-1.png" "$work/half-2.png" null: 2>&1 || true)
echo "scale 2: $blocks pixels break their 2 x 2 block; $same differ from scale 1"
if [ "$blocks" != 0 ] || [ "$same" != 0 ]; then
    echo "FAIL: at scale 2 the field is not the scale-1 field in 2 x 2 blocks" >&2
    fail=1
fi

# Nearest neighbour at 1.5: every colour of the strip is one the field has at scale 1.
convert "$work/shot-1.5.png" -crop "1320x105+6+$((h15 - 909 + 3))" +repage "$work/strip-15.png"
convert "$work/strip-15.png" +dither -remap "$work/strip-1.png" "$work/mapped-15.png"
foreign=$(compare -metric AE "$work/strip-15.png" "$work/mapped-15.png" null: 2>&1 || true)
echo "scale 1.5: $foreign pixels of colours the field does not have at 1"
if [ "$foreign" -gt 50 ]; then
    echo "FAIL: at scale 1.5 the field is blurred" >&2
    fail=1
fi

# The status panel's texts: four times the black pixels at twice the size, not the same few
# glyphs spread over a wider label.
panel1="500x66+200+$((h1 - 606 + 522))"
panel2="1000x132+400+$((h2 - 1212 + 1044))"
ink1=$(black "$work/shot-1.png" "$panel1")
ink2=$(black "$work/shot-2.png" "$panel2")
echo "status texts: $ink1 black pixels at 1, $ink2 at 2"
if [ "$ink2" -lt $((ink1 * 5 / 2)) ]; then
    echo "FAIL: at scale 2 the status texts are not drawn at the higher resolution" >&2
    fail=1
fi
[ $fail -eq 0 ] && echo "PASS"
exit $fail
