#!/usr/bin/env bash
# Installs the build into a scratch prefix and starts the installed program:
# its icon, desktop file and metainfo must be there and it must run on its own.
#   install.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Inside the virtual display: start the installed program and quit it.
run_installed() {
    "$VELTRANO_PREFIX/bin/veltrano" &
    local pid=$!
    local window
    window=$(xdotool search --sync --name '^Veltrano!$' | head -n 1)
    quit_program "$window" "$pid"
}

if [ "${1:-}" = --in-display ]; then
    run_installed
    exit
fi

build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VELTRANO_PREFIX="$work/prefix"

cmake --install "$build" --prefix "$VELTRANO_PREFIX" >/dev/null
for f in bin/veltrano \
    share/applications/org.veltrano.Veltrano.desktop \
    share/metainfo/org.veltrano.Veltrano.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.veltrano.Veltrano.svg; do
    [ -e "$VELTRANO_PREFIX/$f" ] || {
        echo "not installed: $f" >&2
        exit 1
    }
done

use_scratch_home "$work"
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --in-display
[ -s "$XDG_CONFIG_HOME/veltrano.plist" ] || {
    echo "the installed program wrote no settings" >&2
    exit 1
}
echo "installed and ran from $VELTRANO_PREFIX"
