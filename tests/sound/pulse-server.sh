#!/usr/bin/env bash
# Runs a private PulseAudio server in the foreground until it is killed: one
# silent output (a null sink whose monitor can be recorded), reached only
# through the socket $1/native. Nothing of the system's or the user's
# configuration is read, nothing is left outside $1, and no desktop session
# bus is needed. Works as a normal user and as root (CI), where PulseAudio
# warns but runs as a per-user server when given its own folders.
#
# Usage: pulse-server.sh FOLDER [RATE [CHANNELS]]
set -euo pipefail

dir=$1
rate=${2:-22050}
channels=${3:-1}
mkdir -p "$dir/runtime" "$dir/state" "$dir/home"
chmod 700 "$dir" "$dir/runtime" "$dir/state" "$dir/home"

cat >"$dir/daemon.conf" <<CONF
daemonize = no
exit-idle-time = -1
realtime-scheduling = no
high-priority = no
flat-volumes = no
default-sample-format = s16le
default-sample-rate = $rate
alternate-sample-rate = $rate
default-sample-channels = $channels
CONF

cat >"$dir/default.pa" <<CONF
load-module module-null-sink sink_name=veltrano_test rate=$rate channels=$channels
set-default-sink veltrano_test
set-default-source veltrano_test.monitor
load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/native
CONF

printf 'autospawn = no\n' >"$dir/client.conf"

exec env -i PATH=/usr/bin:/bin HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" \
    XDG_CONFIG_HOME="$dir/home" PULSE_RUNTIME_PATH="$dir/runtime" \
    PULSE_STATE_PATH="$dir/state" PULSE_CONFIG="$dir/daemon.conf" \
    PULSE_CLIENTCONFIG="$dir/client.conf" DBUS_SESSION_BUS_ADDRESS=disabled: \
    pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no -n \
    -F "$dir/default.pa" --log-target=stderr --log-level=error
