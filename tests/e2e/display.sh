# Starts a private Xvfb with a screen of $1 (default 1280x1024x24), waits until it answers and
# exports DISPLAY. The server's process id goes into the caller's pids array, so its clean-up
# ends it. Needs $work. Sourced.
#
# Checks run side by side under ctest -j, so two of them must never pick the same display: the
# choice is made under a lock shared by every check script, and a display counts as ours only
# while our own server is still running once clients reach it (a server that finds its display
# taken exits at once).
start_display() {
    local screen=${1:-1280x1024x24} d server lock
    exec {lock}>/tmp/quorvel-xvfb.lock
    flock "$lock"
    for d in $(seq 91 190); do
        [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ] && continue
        Xvfb ":$d" -screen 0 "$screen" -nolisten tcp >"$work/xvfb.log" 2>&1 {lock}>&- &
        server=$!
        for _ in $(seq 100); do
            kill -0 "$server" 2>/dev/null || break
            if DISPLAY=":$d" xdotool getmouselocation >/dev/null 2>&1; then
                kill -0 "$server" 2>/dev/null || break
                pids+=("$server")
                export DISPLAY=":$d"
                exec {lock}>&-
                return 0
            fi
            sleep 0.1
        done
        kill "$server" 2>/dev/null || true
    done
    exec {lock}>&-
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
}
