# SPDX-License-Identifier: GPL-3.0-or-later
# The one library of the checks that drive the real game (tests/e2e/, tests/package/, the long
# runs in scripts/ and tools/): a private home and settings folder, a settings fixture, a private
# X display, the game started in it, and waits on what a check needs instead of fixed sleeps.
# Sourced; it sets `set -euo pipefail`, $work (removed at exit) and $conf (the settings file).
set -euo pipefail

work=$(mktemp -d)
pids=() # ended at exit, the X server last
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME/Quorvel" "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
conf="$XDG_CONFIG_HOME/Quorvel/Quorvel.conf"
export ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY

# A player's very first start instead: an empty home and no XDG folders set, so the settings
# go where the game finds them by itself.
first_start_home() {
    unset XDG_CONFIG_HOME
    rm -rf "$work/config"
    conf="$HOME/.config/Quorvel/Quorvel.conf"
}

# The settings file the checks start with: no first-play dialog and no sound, changed or added
# to by "Section/Key=Value" arguments (a later key replaces an earlier one). settings_text
# prints it; settings writes it to $conf.
settings_text() {
    local -a sections=()
    local -A keys=() values=()
    local arg section key
    for arg in "Game Options/Show Play Info=False" "Sounds/Play Sounds=False" "$@"; do
        section=${arg%%/*} key=${arg#*/}
        key=${key%%=*}
        [[ -v "keys[$section]" ]] || { sections+=("$section"); keys[$section]=""; }
        [[ -v "values[$section/$key]" ]] || keys[$section]+="$key"$'\n'
        values[$section/$key]=${arg#*=}
    done
    for section in "${sections[@]}"; do
        echo "[$section]"
        while IFS= read -r key; do
            if [ -n "$key" ]; then echo "$key=${values[$section/$key]}"; fi
        done <<<"${keys[$section]}"
    done
}
settings() { settings_text "$@" >"$conf"; }

# Runs a command every tenth of a second until it succeeds, for at most $1 seconds; fails when
# it never did.
wait_until() {
    local seconds=$1 tries
    shift
    for ((tries = seconds * 10; tries > 0; tries--)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The id of a visible window whose title matches $1 (any title when empty); fails when there is
# none. Options after the title: --pid P, a window of process P; --not W, a window other than W.
visible_window() {
    local pattern=$1 pid="" not="" id
    shift
    while [ $# -gt 0 ]; do
        case "$1" in
        --pid) pid=$2 ;;
        --not) not=$2 ;;
        esac
        shift 2
    done
    id=$(xdotool search --onlyvisible ${pid:+--pid "$pid"} ${pattern:+--name "$pattern"} 2>/dev/null |
        grep -vx "${not:-none}" | head -n 1) || true
    [ -n "$id" ] && echo "$id"
}
# Waits up to $2 seconds for such a window and prints its id: wait_window TITLE SECONDS [...].
wait_window() {
    local pattern=$1 seconds=$2
    shift 2
    wait_until "$seconds" visible_window "$pattern" "$@"
}

# Waits up to $2 seconds for process $1 to end.
gone() { ! kill -0 "$1" 2>/dev/null; }
wait_gone() { wait_until "$2" gone "$1"; }

# Waits up to $3 seconds for a line matching $2 in file $1.
wait_log() { wait_until "$3" grep -q "$2" "$1"; }

# Starts a private Xvfb with a screen of $1 (default 1280x1024x24), waits until it answers and
# exports DISPLAY. Its process id goes into pids.
#
# A client must never reach another check's server, nor one still shutting down. Within one
# test run the checks take turns (CMake gives them one resource lock), but a test run may meet a
# package check, a long run of scripts/ or another worktree's test run on the same machine. So
# the display is chosen under a lock shared by every script, each start moves on
# to the next number in turn (a number just given up is not reused at once), and the display is
# ours only once our own server says on -displayfd that it accepts clients there (a server that
# finds its display taken exits).
start_display() {
    local screen=${1:-1280x1024x24} lock next d got server tries
    local ready="$work/display-ready" turn=/tmp/quorvel-xvfb.next
    exec {lock}>/tmp/quorvel-xvfb.lock
    flock "$lock"
    next=$(cat "$turn" 2>/dev/null || true)
    [[ $next =~ ^[0-9]+$ ]] || next=0
    for tries in $(seq 0 99); do
        d=$((91 + (next + tries) % 100))
        [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ] && continue
        : >"$ready"
        Xvfb ":$d" -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$ready" >"$work/xvfb.log" \
            2>&1 {lock}>&- &
        server=$!
        for _ in $(seq 100); do
            got=""
            read -r got <"$ready" || true
            [ "$got" = "$d" ] && break
            kill -0 "$server" 2>/dev/null || break
            sleep 0.1
        done
        if [ "$got" = "$d" ] && kill -0 "$server" 2>/dev/null; then
            echo $(((d - 91 + 1) % 100)) >"$turn"
            exec {lock}>&-
            pids+=("$server")
            export DISPLAY=":$d"
            wait_until 10 xdotool getmouselocation >/dev/null 2>&1 && return 0
            echo "Xvfb on $DISPLAY does not answer" >&2
            return 1
        fi
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    done
    exec {lock}>&-
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
}

# Starts a private PulseAudio server whose one sink, "test", plays into nothing at 44.1 kHz; its
# monitor, "test.monitor", records what the game plays. Exits 77 (skipped) where PulseAudio or
# the tools to record and measure are missing. The server ends with the script.
start_pulse() {
    local tool
    for tool in pulseaudio parec sox; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed, so real sound cannot be checked here"
            exit 77
        fi
    done
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=yes \
        --load="module-null-sink sink_name=test rate=44100" \
        --load="module-native-protocol-unix auth-anonymous=1" >"$work/pulse.log" 2>&1 || {
        echo "FAIL: the PulseAudio server did not start" >&2
        cat "$work/pulse.log" >&2
        exit 1
    }
    stop_pulse() { pulseaudio --kill >/dev/null 2>&1 || true; cleanup; }
    trap stop_pulse EXIT
}

# Starts the game ($1, then its arguments) and waits for its window; sets $wid and $game_pid,
# and focuses the window with the pointer over the field. On a busy machine the game's first
# connection to a server that already answers xdotool is now and then refused ("could not
# connect to display"); such a start is tried again, twice at most, and said on stderr.
start_game() {
    local attempt tries
    wid=""
    for attempt in 1 2 3; do
        "$@" >"$work/game.log" 2>&1 &
        game_pid=$!
        pids+=("$game_pid")
        for ((tries = 300; tries > 0; tries--)); do
            wid=$(visible_window '^Quorvel') && break
            kill -0 "$game_pid" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$wid" ] && break
        grep -q "could not connect to display" "$work/game.log" || break
        echo "start $attempt: the game could not connect to $DISPLAY; trying again" >&2
        wait "$game_pid" 2>/dev/null || true
        unset 'pids[-1]'
        sleep 1
    done
    if [ -z "$wid" ]; then
        echo "the game window did not appear on $DISPLAY" >&2
        cat "$work/game.log" >&2
        # What became of the X server, for a failure seen only on a busy machine.
        echo "X server: $(xdotool getmouselocation 2>&1 | head -n 1)" >&2
        [ -f "$work/xvfb.log" ] && cat "$work/xvfb.log" >&2
        return 1
    fi
    xdotool mousemove --window "$wid" 450 200
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
}

# Ends the game started last the hard way and forgets it.
stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    unset 'pids[-1]'
}

# Picks an entry of one of the game's menus with the keyboard: $1 opens the menu (alt+o), and
# once it shows, $2 picks the entry.
menu() {
    local before
    before=$(visible_windows)
    xdotool key "$1"
    if ! wait_until 5 more_windows_than "$before"; then
        echo "the menu of $1 did not open" >&2
        return 1
    fi
    xdotool key "$2"
}
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }

# Screenshots: a window into a file (PNG, or as its name says), and the colour of one pixel of such a file as "R G B".
shot() { import -window "$1" -quality 10 "$2"; } # PNG at zlib level 1: ten times as quick
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]\n" info:; }

# Whether the game window $1, at scale $2 (default 1), shows the default background's turquoise
# at (10, 300) of the field: painted on its own data. The client area, 606 px high at scale 1,
# lies under the menu bar; the field's inner area starts 4 px in and 2 px down from it.
turquoise_field() {
    local scale=${2:-1} file="$work/painted.png" height r g b
    shot "$1" "$file" 2>/dev/null || return 1
    height=$(identify -format '%h' "$file")
    read -r r g b < <(pixel "$file" "$(awk -v s="$scale" 'BEGIN { print int(10 * s) }')" \
        "$(awk -v s="$scale" -v h="$height" 'BEGIN { print int(h - 606 * s + 302 * s) }')")
    [ "$g" -gt 150 ] && [ "$b" -gt 150 ] && [ "$r" -lt "$g" ]
}
