#!/usr/bin/env bash
# Plays a whole States test in the real program with key presses only, then
# checks every file the program wrote, byte for byte.
#   play.sh PROGRAM EXPECTED_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Inside the virtual display: start the program and play.
play() {
    "$VELTRANO_PROGRAM" 2>"$VELTRANO_WORK/stderr.txt" &
    local pid=$!
    local window
    window=$(xdotool search --sync --name '^Veltrano!$' | head -n 1)
    xdotool windowfocus --sync "$window"
    sleep 0.5

    xdotool key Return # Start Test
    for question in $(seq 1 20); do
        sleep 0.2
        xdotool type --delay 20 Capital
        xdotool key Return # My Answer
        if [ "$question" -lt 20 ]; then
            sleep 0.2
            xdotool key Return # Next
        fi
    done

    # The name entry opens in front, its field focused.
    xdotool search --sync --name '^Congratulations!$' >/dev/null
    sleep 0.5
    xdotool type --delay 20 Tester
    xdotool key Return
    sleep 0.5
    quit_program "$window" "$pid"
}

if [ "${1:-}" = --in-display ]; then
    play
    exit
fi

program=$(realpath "$1")
expected=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VELTRANO_PROGRAM="$program" VELTRANO_WORK="$work"
use_scratch_home "$work"

# A States list in which every capital is "Capital", so typing it is always right.
for i in $(seq 1 29); do printf 'State %02d\tCapital\n' "$i"; done >"$XDG_CONFIG_HOME/veltrano-statemaintenance.txt"
cp "$XDG_CONFIG_HOME/veltrano-statemaintenance.txt" "$work/states-before.txt"

xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --in-display

status=0
check() {
    if ! cmp -s "$1" "$2"; then
        echo "differs: $(basename "$1")" >&2
        diff <(od -c "$2") <(od -c "$1") | head -n 20 >&2 || true
        status=1
    fi
}
check "$XDG_CONFIG_HOME/veltrano.plist" "$expected/veltrano.plist"
check "$XDG_CONFIG_HOME/veltrano-statemaintenance.txt" "$work/states-before.txt"
check "$XDG_CONFIG_HOME/veltrano-countrymaintenance.txt" "$expected/veltrano-countrymaintenance.txt"
check "$XDG_CONFIG_HOME/veltrano-statesshighscores.txt" "$expected/veltrano-statesshighscores.txt"
check "$XDG_CONFIG_HOME/veltrano-countrieshighscores.txt" "$expected/veltrano-countrieshighscores.txt"
[ "$status" -eq 0 ] && echo "played a whole test with the keyboard; every file as expected"
exit "$status"
