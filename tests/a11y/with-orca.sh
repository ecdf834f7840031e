#!/bin/sh
# Runs a command with the screen reader Orca and a window manager on the
# display, Orca writing what it speaks to its debug log (named in
# VELTRANO_ORCA_LOG), without a speech server or sound. Runs inside
# with-buses.sh and Xvfb. Where a piece is missing the command still runs,
# told what is missing in VELTRANO_ORCA_MISSING, so that it can skip.
set -u

missing="${VELTRANO_A11Y_MISSING:-}"
command -v orca >/dev/null 2>&1 || missing="$missing orca"
command -v metacity >/dev/null 2>&1 || missing="$missing metacity"
[ -n "${DISPLAY:-}" ] || missing="$missing Xvfb"
if [ -n "$missing" ]; then
  export VELTRANO_ORCA_MISSING="$missing"
  exec "$@"
fi

# In the private runtime folder of with-buses.sh, which goes with it.
dir="$XDG_RUNTIME_DIR/orca"
mkdir -p "$dir/home" || exit 1
pids=""
. "$(dirname "$0")/stop-all.sh"
trap 'stop_all $pids' EXIT
trap 'exit 130' INT TERM

# Orca and the window manager keep their settings in a home of their own.
HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share" \
  metacity --no-composite --sm-disable >"$dir/metacity.out" 2>&1 &
pids="$!"
log="$dir/orca.log"
# Without braille or a speech server (orca-logged.py): Orca still logs every
# utterance, line by line.
HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share" \
  /usr/bin/python3 "$(dirname "$0")/orca-logged.py" --disable braille --debug-file "$log" >"$dir/orca.out" 2>&1 &
pids="$pids $!"
tries=0
until grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null; do
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ]; then
    echo "with-orca: Orca did not start; its output:" >&2
    cat "$dir/orca.out" >&2
    exit 1
  fi
  sleep 0.1
done
export VELTRANO_ORCA_LOG="$log"
"$@"
