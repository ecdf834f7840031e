#!/usr/bin/env bash
# Review and practice with key presses only, in the real program: a States
# test with five misses and a name entered; Ctrl+R and Return start a
# practice test on the misses, played to its end; then a test of twenty
# misses. A day later (the history moved back a day between two runs) Ctrl+R
# still shows the last test, and Ctrl+G and Return ("Practice These") start a
# practice test on the twenty now due, played to its end. Practice opens no
# name entry and leaves the score files byte for byte as they were; the
# history holds the four tests.
#   practice.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/common.sh"

expect_window() {
    if ! xdotool search --sync --onlyvisible --name "$1" >/dev/null; then
        echo "no window titled $1" >&2
        exit 1
    fi
}

no_entry() {
    if xdotool search --onlyvisible --name '^Congratulations!$' >/dev/null; then
        echo "a practice test opened a name entry" >&2
        exit 1
    fi
}

play() {
    start_program
    local window=$VELTRANO_WINDOW
    xdotool key Return # Start Test
    play_questions 20 5
    xdotool search --sync --onlyvisible --name '^Congratulations!$' >/dev/null
    sleep 0.5
    xdotool type --delay 20 Tester
    xdotool key Return
    sleep 0.5
    cp "$XDG_CONFIG_HOME"/veltrano-*highscores.txt "$VELTRANO_WORK/"

    xdotool windowfocus --sync "$window"
    xdotool key ctrl+r
    expect_window '^Last Test$'
    sleep 0.5
    # VELTRANO_SHOT=file.png keeps a picture of the review for a person to look at.
    if [ -n "${VELTRANO_SHOT:-}" ]; then import -window root "$VELTRANO_SHOT"; fi
    xdotool key Return # Retry Mistakes
    expect_window '^Veltrano! - Practice$'
    xdotool windowfocus --sync "$window"
    play_questions 5 0
    sleep 0.5
    expect_window '^Veltrano!$'
    no_entry

    xdotool key Return # Start Test
    play_questions 20 20
    sleep 0.3
    quit_program "$window" "$VELTRANO_PID"

    # The next day: the misses are due.
    local history="$XDG_DATA_HOME/veltrano/veltrano-history.txt" line time
    while IFS= read -r line; do
        time=$(date -u -d "@$(($(date -u -d "${line%%$'\t'*}" +%s) - 86400))" +%Y-%m-%dT%H:%M:%SZ)
        printf '%s\t%s\n' "$time" "${line#*$'\t'}"
    done <"$history" >"$VELTRANO_WORK/history.txt"
    mv "$VELTRANO_WORK/history.txt" "$history"
    start_program
    window=$VELTRANO_WINDOW
    xdotool key ctrl+r
    expect_window '^Last Test$'
    sleep 0.3
    xdotool key Escape
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+g
    expect_window '^Progress$'
    sleep 0.8
    xdotool key Return # Practice These
    expect_window '^Veltrano! - Practice$'
    xdotool windowfocus --sync "$window"
    play_questions 20 0
    sleep 0.5
    expect_window '^Veltrano!$'
    no_entry
    quit_program "$window" "$VELTRANO_PID"
}

if [ "${1:-}" = --in-display ]; then
    play
    exit
fi

set_up_capital_run "$1"

xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --in-display

status=0
for file in veltrano-statesshighscores.txt veltrano-countrieshighscores.txt; do
    if ! cmp -s "$work/$file" "$XDG_CONFIG_HOME/$file"; then
        echo "practice changed $file" >&2
        status=1
    fi
done
if ! grep -q "^Tester	70$" "$XDG_CONFIG_HOME/veltrano-statesshighscores.txt"; then
    echo "the scored test is not in the table" >&2
    status=1
fi
history="$XDG_DATA_HOME/veltrano/veltrano-history.txt"
kinds=$(cut -f 3,5 "$history" | tr '\t\n' ' ')
if [ "$kinds" != "70 scored 25 practice -20 scored 100 practice " ]; then
    echo "history: $kinds" >&2
    cat "$history" >&2
    status=1
fi
[ "$status" -eq 0 ] && echo "reviewed and practised with the keyboard; no score file changed"
exit "$status"
