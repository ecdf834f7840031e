#!/bin/sh
# Runs a command on a private session bus and accessibility bus, as a desktop
# with a screen reader has them, and stops both afterwards. Where a piece is
# not installed the command still runs, told what is missing in
# VELTRANO_A11Y_MISSING, so that it can skip what needs the buses.
set -u

. "$(dirname "$0")/stop-all.sh"

dir=$(mktemp -d "${TMPDIR:-/tmp}/veltrano-a11y.XXXXXX") || exit 1
pids=""
cleanup() {
  stop_all $pids
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

conf=/usr/share/defaults/at-spi2/accessibility.conf
missing=""
command -v dbus-daemon >/dev/null 2>&1 || missing="$missing dbus-daemon"
[ -r "$conf" ] || missing="$missing at-spi2-core"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing="$missing python3-pyatspi"

if [ -z "$missing" ]; then
  # The session bus starts the accessibility bus (at-spi-bus-launcher) when
  # the first client asks for it, in the private runtime folder; that bus
  # starts the registry. Both end with the session bus.
  export XDG_RUNTIME_DIR="$dir"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/session"
  unset AT_SPI_BUS_ADDRESS
  # Its output, and that of the services it starts (the accessibility bus
  # and registry), goes to a file: one of them outliving the bus must not
  # hold the test's output open.
  dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$dir/dbus.out" 2>&1 &
  pids="$pids $!"
  tries=0
  until [ -S "$dir/session" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ]; then
      echo "with-buses: the session bus did not start" >&2
      exit 1
    fi
    sleep 0.05
  done
  # Qt registers with the accessibility bus without a desktop asking it to.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export VELTRANO_A11Y_BUSES=1
else
  export VELTRANO_A11Y_MISSING="$missing"
fi

"$@"
