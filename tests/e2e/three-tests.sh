#!/usr/bin/env bash
# Plays three States tests in a row in one run of the real program, with key
# presses only: the first all wrong, the second started at once after it (its
# feedback timers still pending) and all right with a name entered, the third
# all right with a second name. Then checks the score file byte for byte.
#   three-tests.sh PROGRAM EXPECTED_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Answers all twenty questions with "Nowhere" (all wrong) or "Capital" (all right).
play_test() {
    xdotool key Return # Start Test
    if [ "$1" = Nowhere ]; then play_questions 20 20; else play_questions 20 0; fi
}

# The name entry opens in front, its field focused: replace its text and enter.
enter_name() {
    xdotool search --sync --onlyvisible --name '^Congratulations!$' >/dev/null
    sleep 0.5
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
    sleep 0.5
}

play() {
    start_program
    local window=$VELTRANO_WINDOW pid=$VELTRANO_PID

    play_test Nowhere
    # At once: the wrong last answer is still on show and Timer1 pending.
    play_test Capital
    enter_name Tester
    xdotool windowfocus --sync "$window"
    sleep 0.3
    play_test Capital
    enter_name Second
    quit_program "$window" "$pid"
}

if [ "${1:-}" = --in-display ]; then
    play
    exit
fi

expected=$(realpath "$2")
set_up_capital_run "$1"

xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --in-display

{
    printf 'Tester\t100\n'
    printf 'Second\t100\n'
    for _ in $(seq 1 8); do printf ' \t0\n'; done
} >"$work/states-scores.txt"

status=0
for pair in "veltrano-statesshighscores.txt:$work/states-scores.txt" \
    "veltrano-countrieshighscores.txt:$expected/veltrano-countrieshighscores.txt" \
    "veltrano.plist:$expected/veltrano.plist"; do
    file=${pair%%:*}
    want=${pair#*:}
    if ! cmp -s "$XDG_CONFIG_HOME/$file" "$want"; then
        echo "differs: $file" >&2
        diff <(od -c "$want") <(od -c "$XDG_CONFIG_HOME/$file") | head -n 20 >&2 || true
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "played three tests in a row with the keyboard; the scores as expected"
exit "$status"
