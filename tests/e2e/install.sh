#!/usr/bin/env bash
# Installs the build into a scratch prefix and starts the installed program:
# its icon, desktop file, metainfo and modules must be there, it must run on
# its own without Qt Network or Qt PrintSupport, its first sound must open the
# installed sound module and "Print Help" the installed print module.
#   install.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Inside the virtual display: start the installed program, give one wrong
# answer (sound is on at first start), cancel a "Print Help" and quit it.
run_installed() {
    "$VELTRANO_PREFIX/games/veltrano" &
    local pid=$!
    local window
    window=$(xdotool search --sync --name '^Veltrano!$' | head -n 1)
    if grep -q libveltrano-sound "/proc/$pid/maps"; then
        echo "the sound module was opened before any sound" >&2
        exit 1
    fi
    if grep -q libQt6Network "/proc/$pid/maps"; then
        echo "Qt Network was loaded before any update check" >&2
        exit 1
    fi
    if grep -q -E 'libveltrano-print|libQt6PrintSupport' "/proc/$pid/maps"; then
        echo "printing was loaded before any print" >&2
        exit 1
    fi
    xdotool windowfocus --sync "$window"
    sleep 0.5
    xdotool key Return # Start Test
    sleep 0.2
    xdotool type --delay 20 Nowhere
    xdotool key Return # My Answer
    local opened=
    for _ in $(seq 1 50); do
        grep -q "$VELTRANO_MODULE" "/proc/$pid/maps" && opened=yes && break
        sleep 0.1
    done
    if [ -z "$opened" ]; then
        echo "the installed program did not open $VELTRANO_MODULE" >&2
        exit 1
    fi
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+p # Print Help
    local dialog=
    for _ in $(seq 1 50); do
        dialog=$(xdotool search --name '^Print$' | head -n 1) && [ -n "$dialog" ] && break
        sleep 0.1
    done
    if [ -z "$dialog" ] || ! grep -q "$VELTRANO_PRINT_MODULE" "/proc/$pid/maps"; then
        echo "the installed program did not show the print dialog of $VELTRANO_PRINT_MODULE" >&2
        exit 1
    fi
    xdotool windowfocus --sync "$dialog"
    xdotool key Escape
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
# The library folder depends on the platform (lib, lib64, lib/<triplet>).
VELTRANO_MODULE=$(find "$VELTRANO_PREFIX" -path '*/veltrano/libveltrano-sound.so' | head -n 1)
[ -n "$VELTRANO_MODULE" ] || {
    echo "not installed: the sound module" >&2
    exit 1
}
export VELTRANO_MODULE
[ -n "$(find "$VELTRANO_PREFIX" -path '*/veltrano/libveltrano-net.so')" ] || {
    echo "not installed: the network module" >&2
    exit 1
}
VELTRANO_PRINT_MODULE=$(find "$VELTRANO_PREFIX" -path '*/veltrano/libveltrano-print.so' | head -n 1)
[ -n "$VELTRANO_PRINT_MODULE" ] || {
    echo "not installed: the print module" >&2
    exit 1
}
export VELTRANO_PRINT_MODULE
# The atlas module carries the map data inside it.
[ -n "$(find "$VELTRANO_PREFIX" -path '*/veltrano/libveltrano-atlas.so')" ] || {
    echo "not installed: the atlas module" >&2
    exit 1
}
for f in games/veltrano \
    share/applications/org.veltrano.Veltrano.desktop \
    share/metainfo/org.veltrano.Veltrano.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.veltrano.Veltrano.svg \
    share/doc/veltrano/copyright share/doc/veltrano/changelog.gz \
    share/man/man6/veltrano.6.gz; do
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
