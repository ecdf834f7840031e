# Shared by the scripts that run the real program under Xvfb.

# A scratch home, configuration, data and runtime folder under $1, and the
# program on the real (virtual) display rather than offscreen.
use_scratch_home() {
    export HOME="$1/home" XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data" \
        XDG_RUNTIME_DIR="$1/run"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
}

# Presses Ctrl+Q in the main window and waits up to five seconds for the
# program (process $2) to end.
quit_program() {
    local window=$1 pid=$2
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+q
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "the program did not quit on Ctrl+Q" >&2
        kill "$pid"
        return 1
    fi
    wait "$pid"
}

# Starts the program and gives its main window the keyboard; sets
# VELTRANO_PID and VELTRANO_WINDOW.
start_program() {
    "$VELTRANO_PROGRAM" 2>"$VELTRANO_WORK/stderr.txt" &
    VELTRANO_PID=$!
    VELTRANO_WINDOW=$(xdotool search --sync --name '^Veltrano!$' | head -n 1)
    xdotool windowfocus --sync "$VELTRANO_WINDOW"
    sleep 0.5
}

# Answers $1 questions of the running test by typing: "Nowhere" (wrong in
# every list) for the first $2, "Capital" for the rest; Return does the
# rest. No Return after the last answer, which would start the next test.
play_questions() {
    local count=$1 wrong=$2
    for question in $(seq 1 "$count"); do
        sleep 0.25
        if [ "$question" -le "$wrong" ]; then
            xdotool type --delay 20 Nowhere
        else
            xdotool type --delay 20 Capital
        fi
        xdotool key Return # My Answer
        if [ "$question" -lt "$count" ]; then
            sleep 0.25
            xdotool key Return # Next
        fi
    done
}

# A scratch home under a new folder $work for the program $1, with a States
# list in which every capital is "Capital", so typing it is always right.
set_up_capital_run() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    export VELTRANO_PROGRAM="$(realpath "$1")" VELTRANO_WORK="$work"
    use_scratch_home "$work"
    for i in $(seq 1 29); do printf 'State %02d\tCapital\n' "$i"; done >"$XDG_CONFIG_HOME/veltrano-statemaintenance.txt"
}
