#!/usr/bin/env bash
# Packs the build as `make package` does, into a scratch folder, and checks
# the .deb as a distribution would: lintian with no error or warning (its
# notes are shown), the files Debian expects, hardening-check on the program
# and its modules, and no maintainer scripts, so that removing the package
# leaves nothing behind.
#   package.sh CPACK BUILD_DIR [full|linker]
# "linker" checks only the linker's hardening (Debug and sanitizer trees).
set -euo pipefail
cpack=$1
build=$(realpath "$2")
relaxed=()
[ "${3:-full}" = linker ] && relaxed=(--nofortify --nostackprotector)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    exit 1
fi
deb=$(find "$work" -maxdepth 1 -name 'veltrano_*.deb')
[ -n "$deb" ] || {
    echo "cpack made no package:" >&2
    cat "$work/cpack.log" >&2
    exit 1
}

failed=0
dpkg-deb --contents "$deb" | awk '{ print $6 }' >"$work/files"
while read -r pattern; do
    grep -qE "^\./$pattern\$" "$work/files" || {
        echo "not in the package: $pattern" >&2
        failed=1
    }
done <<'END'
usr/games/veltrano
usr/lib/[^/]+/veltrano/libveltrano-sound\.so
usr/lib/[^/]+/veltrano/libveltrano-chart\.so
usr/lib/[^/]+/veltrano/libveltrano-net\.so
usr/lib/[^/]+/veltrano/libveltrano-print\.so
usr/lib/[^/]+/veltrano/libveltrano-atlas\.so
usr/share/doc/veltrano/copyright
usr/share/doc/veltrano/changelog\.gz
usr/share/man/man6/veltrano\.6\.gz
usr/share/applications/org\.veltrano\.Veltrano\.desktop
usr/share/metainfo/org\.veltrano\.Veltrano\.metainfo\.xml
END

# The modules' libraries come with the package, though the program itself
# does not link them; so do the window system plugin and the fonts the
# layout is measured with.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6charts6 libqt6network6 libqt6printsupport6 qt6-qpa-plugins fonts-liberation; do
    grep -q "$library" <<<"$depends" || {
        echo "the package does not depend on $library: $depends" >&2
        failed=1
    }
done

scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'preinst|postinst|prerm|postrm|conffiles' || true)
if [ -n "$scripts" ]; then
    echo "maintainer scripts or conffiles in the package:" $scripts >&2
    failed=1
fi

# Hardened as Debian's own packages (dpkg-buildflags). Control-flow
# protection is not among Debian 12's flags. The program must show fortified
# calls; a small module may call memcpy or memset only where the size of the
# target is not known when it is compiled, which fortifying leaves as they are
# and hardening-check counts as unprotected.
mkdir "$work/root"
dpkg-deb --extract "$deb" "$work/root"
modules=()
while IFS= read -r -d '' file; do
    modules+=("$file")
done < <(find "$work/root" -type f -name '*.so' -print0)
if ! { hardening-check --nocfprotection "${relaxed[@]}" "$work/root/usr/games/veltrano" &&
    hardening-check --nocfprotection --nofortify "${relaxed[@]}" "${modules[@]}"; } >"$work/hardening.log" 2>&1; then
    echo "not hardened:" >&2
    sed "s|$work/root||" "$work/hardening.log" >&2
    failed=1
fi

lintian --display-info --pedantic --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || failed=1
# lintian's note on being run as root: here it only reads the package.
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$failed" = 0 ] || exit 1
echo "lintian: no errors or warnings in $(basename "$deb")"
