# Starts a private Xvfb with a screen of $1 (default 1280x1024x24), waits until it answers and
# exports DISPLAY. Xvfb picks a free display number itself (-displayfd): checks that run side by
# side cannot race for the same number. The server's process id goes into the caller's pids
# array, so its clean-up ends it. Needs $work. Sourced.
start_display() {
    local screen=${1:-1280x1024x24} number="$work/display-number" d=""
    : >"$number"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        # Xvfb writes the number and a newline once it accepts clients.
        read -r d <"$number" && break
        sleep 0.1
    done
    if [[ ! $d =~ ^[0-9]+$ ]]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$d"
    for _ in $(seq 100); do
        xdotool getmouselocation >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb did not answer on $DISPLAY" >&2
    return 1
}
