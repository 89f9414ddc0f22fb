#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window shown bigger, on an Xvfb screen of $2 (WIDTHxHEIGHT): F11 fills the screen with the
# whole window at the largest scale that fits, centred, the margin in the window's background
# colour, and Escape gives the window back where it was; Ctrl+Plus zooms the window to 150 % and
# stores that, further steps go as far as the screen allows, and at the whole-number zooms every
# field pixel is a square block of its colour at 100 %. At every scale, full screen included,
# the paddle goes to the pointer where the player sees it and a click fires a laser.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

screen=${2:-1920x1080}
sw=${screen%x*} sh=${screen#*x}
# No bonus chips: a caught one could reverse or wrap the paddle, or narrow it. The level with
# the most brick hits and a ball that keeps its speed: the checks play on for a minute, which
# must not see the level end.
settings "Play Options/Bonus Odds=0" "Play Options/Initial Level=68" \
    "Play Options/Accelerate Ball=False" "Game Options/Show Non Default Info=False"
start_display "${screen}x24"
start_game "$1"
fail=0
failed() {
    echo "FAIL: $*" >&2
    fail=1
}
# Runs a command until it succeeds, for at most $1 seconds of the clock: a screenshot of a 4K
# screen takes a second or two, so tries are not counted.
within() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.2
    done
}

# The window's place and size: X Y WIDTH HEIGHT.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    echo "$X $Y $WIDTH $HEIGHT"
}
at_geometry() { [ "$(geometry)" = "$*" ]; }
at_geometry_size() { read -r _ _ gw gh < <(geometry) && [ "$gw $gh" = "$1 $2" ]; }
calc() { awk "BEGIN { printf \"%d\", $* }"; }
# Rounded up, as the window is sized at a zoom.
scaled_up() { awk -v v="$1" -v s="$2" 'BEGIN { x = v * s; printf "%d", (x == int(x)) ? x : int(x) + 1 }'; }

if ! wait_until 20 turquoise_field "$wid"; then
    echo "FAIL: the field was not painted" >&2
    exit 1
fi
read -r x0 y0 w1 h1 < <(geometry)
echo "window at 100 %: ${w1}x${h1} at $x0,$y0 on a ${screen} screen"
top1=$((h1 - 606 + 2)) # the field's inner area, 2 px under the client area's top
shot "$wid" "$work/plain.png"
convert "$work/plain.png" -crop "880x70+4+$top1" +repage "$work/strip-1.png"

# Invulnerable mode, revealed with Shift+I: no ball is lost while the checks below play.
xdotool key shift+i
menu alt+o Return # the menu opens on its first entry, now Invulnerable Mode

# The scale the window's contents are shown at now, and where they start on the screen.
scale=1 ox=0 oy=0
set_scale() {
    scale=$1
    read -r gx gy gw gh < <(geometry)
    ox=$(awk -v w="$gw" -v c="$w1" -v s="$scale" 'BEGIN { printf "%d", (w - c * s) / 2 }')
    oy=$(awk -v h="$gh" -v c="$h1" -v s="$scale" 'BEGIN { printf "%d", (h - c * s) / 2 }')
    ox=$((gx + ox)) oy=$((gy + oy))
}
# The screen pixel that shows the point ($1, $2) of the client area.
client_point() {
    awk -v x="$1" -v y="$2" -v s="$scale" -v ox="$ox" -v oy="$oy" -v m=$((h1 - 606)) \
        'BEGIN { printf "%d %d\n", ox + x * s, oy + (m + y) * s }'
}
# ... and of the field's inner area, 4 px right of the client area's left edge, 2 px down.
field_point() { client_point "$(awk -v x="$1" 'BEGIN { print x + 4 }')" "$(($2 + 2))"; }

# ---- Full screen ----
xdotool key F11
if ! wait_until 10 at_geometry 0 0 "$sw" "$sh"; then
    failed "F11 did not fill the screen: $(geometry)"
fi
fit=$(awk -v a="$sw" -v b="$w1" -v c="$sh" -v d="$h1" \
    'BEGIN { s = a / b; t = c / d; printf "%.6f", (s < t) ? s : t }')
set_scale "$fit"
field_shown() {
    local px py r g b
    shot "$wid" "$work/full.png"
    read -r px py < <(field_point 10 300)
    read -r r g b < <(pixel "$work/full.png" "$px" "$py")
    [ "$g" -gt 150 ] && [ "$b" -gt 150 ] && [ "$r" -lt "$g" ]
}
within 20 field_shown || failed "no field where the scale puts it"
# The menu bar's grey across the top row of the contents marks their edges; beside them lies
# the margin in the window's background colour.
read -r left right < <(convert "$work/full.png" -crop "${sw}x1+0+$((oy + 3))" +repage -depth 8 \
    txt:- | awk -F'[,: ]+' 'NR > 1 && $0 !~ /#FFC080/ { if (l == "") l = $1; r = $1 }
        END { print l, r }')
width=$((right - left + 1))
echo "full screen: contents ${width} px wide from x = $left to $right, scale $fit" \
    "(expected $(calc "$w1 * $fit") px from $ox)"
[ "$((left - ox))" -ge -1 ] && [ "$((left - ox))" -le 1 ] || failed "the contents are not centred"
[ "$((sw - 1 - right - left))" -ge -1 ] && [ "$((sw - 1 - right - left))" -le 1 ] ||
    failed "the margins differ: $left px left, $((sw - 1 - right)) px right"
[ "$((width - $(calc "$w1 * $fit")))" -ge -2 ] && [ "$((width - $(calc "$w1 * $fit")))" -le 2 ] ||
    failed "the contents are not at the largest scale that fits"
if [ "$left" -gt 2 ]; then
    margin=$(convert "$work/full.png" -crop "$((left - 1))x${sh}+0+0" +repage -unique-colors \
        -depth 8 txt:- | tail -n +2 | awk '{ print $3 }' | tr '\n' ' ')
    echo "left margin colours: $margin"
    [ "$margin" = "#FFC080 " ] || failed "the margin is not all the window's background colour"
fi
xdotool key Escape
wait_until 10 at_geometry "$x0" "$y0" "$w1" "$h1" ||
    failed "Escape did not give the window back: $(geometry), not $x0 $y0 $w1 $h1"

# ---- Zoom ----
zoom_to() {
    local w h
    w=$(scaled_up "$w1" "$1") h=$(scaled_up "$h1" "$1")
    if ! wait_until 10 at_geometry_size "$w" "$h"; then
        failed "the window is not ${w}x${h} at zoom $1: $(geometry)"
        return 1
    fi
}
xdotool key ctrl+plus
zoom_to 1.5
grep -qx 'Zoom=150' "$conf" || failed "the zoom of 150 % is not stored: $(grep -A2 Window "$conf")"
# Blocks: sampling one pixel of each k x k block and blowing it up again gives the same picture
# only if every block is one colour; the sample itself must be the field at 100 %.
block_check() {
    local k=$1
    shot "$wid" "$work/zoom-$k.png"
    convert "$work/zoom-$k.png" -crop "$((880 * k))x$((70 * k))+$((4 * k))+$((top1 * k))" +repage \
        "$work/strip-$k.png"
    convert "$work/strip-$k.png" -sample '880x70!' "$work/small-$k.png"
    convert "$work/small-$k.png" -sample "$((880 * k))x$((70 * k))!" "$work/again-$k.png"
    found=$(compare -metric AE "$work/strip-$k.png" "$work/again-$k.png" null: 2>&1 || true)
    same=$(compare -metric AE "$work/strip-1.png" "$work/small-$k.png" null: 2>&1 || true)
    [ "$found" = 0 ] && [ "$same" = 0 ]
}
blocks() {
    # Tried again while the window may still be painting its new size.
    within 20 block_check "$1" || failed "at ${1}00 % the field is not in $1 x $1 blocks"
    echo "zoom ${1}00 %: $found pixels break their $1 x $1 block; $same differ from 100 %"
}
if [ "$sh" -ge 2000 ]; then
    xdotool key ctrl+plus
    zoom_to 2 && blocks 2
    xdotool key ctrl+plus
    zoom_to 3 && blocks 3
    zooms="1.5 2 3"
else
    xdotool key ctrl+plus
    sleep 1
    zoom_to 1.5 # no room for 200 %
    zooms="1.5"
fi
xdotool key ctrl+0
zoom_to 1

# ---- Play at each scale: the paddle under the pointer, a click that fires a laser ----
# The paddle's centre on the screen: the middle of the longest run of white in its row.
paddle_centre() {
    local row gx gy gw
    row=$(client_point 0 $((2 + 466)) | awk '{ print $2 }')
    shot "$wid" "$work/play.png"
    read -r gx gy gw _ < <(geometry)
    convert "$work/play.png" -crop "${gw}x1+0+$((row - gy))" +repage -depth 8 txt:- |
        awk -F'[,: ]+' -v gx="$gx" -v s="$scale" '
        NR > 1 {
            if ($0 ~ /#FFFFFF/) {
                if (run == 0) start = $1
                if (++run > best) { best = run; from = start }
            } else run = 0
        }
        END { if (best >= 60 * s) printf "%d\n", gx + from + best / 2; else print -1 }'
}
# Whether the paddle's centre, kept in $centre, lies within $2 px of screen x $1.
paddle_under() {
    centre=$(paddle_centre)
    [ "$centre" -ge 0 ] && [ $((centre - $1)) -le "$2" ] && [ $((centre - $1)) -ge $((-$2)) ]
}
lasers_label() {
    local x y w h
    read -r x y < <(client_point 380 522)
    w=$(calc "200 * $scale") h=$(calc "22 * $scale")
    read -r gx gy _ _ < <(geometry)
    shot "$wid" "$work/label.png"
    convert "$work/label.png" -crop "${w}x${h}+$((x - gx))+$((y - gy))" +repage "$1"
}
label_changed() {
    lasers_label "$work/after.png"
    [ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" != 0 ]
}
play_checks() {
    local name=$1 fx px py tolerance
    xdotool key Return # Play, or Resume: every change of scale paused the game
    sleep 0.5
    tolerance=$(calc "(9 + 3) * $scale") # the paddle stops within its speed of the pointer
    for fx in 150 700; do
        read -r px py < <(field_point "$fx" 420)
        xdotool mousemove "$px" "$py"
        sleep 1 # the paddle's way across the field, so that the first screenshot usually finds it
        if within 20 paddle_under "$px" "$tolerance"; then
            echo "$name: pointer at x = $px, paddle centred at $centre"
        else
            failed "$name: the paddle did not come under the pointer at $px (it is at $centre)"
        fi
    done
    lasers_label "$work/before.png"
    read -r px py < <(field_point 450 300)
    xdotool mousemove "$px" "$py" click 1
    if within 10 label_changed; then
        echo "$name: a click fired a laser"
    else
        failed "$name: a click on the field fired no laser"
    fi
}

xdotool key F11
wait_until 10 at_geometry 0 0 "$sw" "$sh" || failed "F11 did not fill the screen again"
set_scale "$fit"
play_checks "full screen"
xdotool key F11
wait_until 10 at_geometry_size "$w1" "$h1" || failed "F11 did not give the window back"
for zoom in $zooms; do
    xdotool key ctrl+plus
    zoom_to "$zoom"
    set_scale "$zoom"
    play_checks "zoom $(calc "$zoom * 100") %"
done
kill -0 "$game_pid" 2>/dev/null || failed "the game ended"
[ $fail -eq 0 ] && echo "PASS"
exit $fail
