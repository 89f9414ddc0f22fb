# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private Xvfb with a screen of $1 (default 1280x1024x24), waits until it answers and
# exports DISPLAY. The server's process id goes into the caller's pids array, so its clean-up
# ends it. Needs $work. Sourced.
#
# Checks run one after another and side by side under ctest -j, and a client must never reach
# another check's server, nor one that is still shutting down. So the display is chosen under a
# lock shared by every check script, each start moves on to the next number in turn (a number
# just given up is not reused at once), and the display is ours only once our own server says
# on -displayfd that it accepts clients there (a server that finds its display taken exits).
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
            for _ in $(seq 100); do
                xdotool getmouselocation >/dev/null 2>&1 && return 0
                sleep 0.1
            done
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
