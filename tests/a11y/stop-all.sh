# Sourced by with-buses.sh and with-orca.sh.
# Ends the processes given, and any that has not ended a few seconds after
# being asked (Orca takes a moment to say goodbye), by force: a hung helper
# must not hang the test.
stop_all() {
  for pid in "$@"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "$@"; do
    tries=0
    while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 50 ]; do
      tries=$((tries + 1))
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
}
