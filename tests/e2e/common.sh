# Shared by the scripts that run the real program under Xvfb.

# A scratch home, configuration and runtime folder under $1, and the
# program on the real (virtual) display rather than offscreen.
use_scratch_home() {
    export HOME="$1/home" XDG_CONFIG_HOME="$1/config" XDG_RUNTIME_DIR="$1/run"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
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
