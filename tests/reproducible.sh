#!/usr/bin/env bash
# Two packages of the same sources must be the same bytes: one packed from
# the build tree under test, the other built from a fresh copy of the
# sources at another place (new paths, new file times) with the same
# settings. Both are packed with the same SOURCE_DATE_EPOCH, as a
# distribution would set it.
#   reproducible.sh CPACK SOURCE_DIR BUILD_DIR
set -euo pipefail
cpack=$1
source=$(realpath "$2")
build=$(realpath "$3")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fresh copy: the files git knows of, as they are now (edits included).
if ! git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    echo "not a git checkout: nothing to copy the sources by"
    exit 77
fi
# A compiler cache that rewrites paths as relative ones (ccache's base_dir)
# gives the tree under test other paths in its debug information than any
# build without it, as a distribution builds.
launcher=$(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ -n "$launcher" ]; then
    echo "built through $launcher: the comparison needs a tree built without a compiler cache"
    exit 77
fi
# The second tree stands to its sources as the first does to its own (moc's
# includes name the sources relative to the build folder).
relative=$(realpath --relative-to="$source" "$build")
tree=$(realpath -m "$work/src/$relative")
case "$tree" in
"$work"/*) ;;
*)
    echo "the build folder $build is too far from the sources to copy the layout"
    exit 77
    ;;
esac
mkdir "$work/src"
while IFS= read -r -d '' file; do
    # A file deleted but not yet committed is not part of the sources.
    if [ -e "$source/$file" ] || [ -L "$source/$file" ]; then
        (cd "$source" && cp --parents --no-dereference -- "$file" "$work/src")
    fi
done < <(git -C "$source" ls-files -z --cached --others --exclude-standard)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}

# The settings of the tree under test that reach the package.
settings=()
while IFS= read -r line; do
    settings+=("-D$line")
done < <(grep -E '^(VELTRANO_[A-Z_]+|CMAKE_BUILD_TYPE|CMAKE_CXX_COMPILER|CMAKE_(CXX|EXE_LINKER|SHARED_LINKER|MODULE_LINKER)_FLAGS|CMAKE_INSTALL_[A-Z]+|CMAKE_STRIP):[A-Z]+=' \
    "$build/CMakeCache.txt")
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt")

if ! cmake -S "$work/src" -B "$tree" -G "$generator" -DBUILD_TESTING=OFF "${settings[@]}" \
    >"$work/configure.log" 2>&1; then
    cat "$work/configure.log" >&2
    exit 1
fi
if ! nice cmake --build "$tree" -j "$(nproc)" >"$work/build.log" 2>&1; then
    tail -n 50 "$work/build.log" >&2
    exit 1
fi

pack() {
    mkdir "$work/$2"
    if ! "$cpack" -G DEB --config "$1/CPackConfig.cmake" -B "$work/$2" >"$work/$2.log" 2>&1; then
        cat "$work/$2.log" >&2
        exit 1
    fi
    find "$work/$2" -maxdepth 1 -name 'veltrano_*.deb'
}
one=$(pack "$build" one)
two=$(pack "$tree" two)

if cmp -s "$one" "$two"; then
    echo "the two packages are the same: $(sha256sum "$one" | cut -d' ' -f1)"
    exit 0
fi
# Say where they differ: archive members, file list, each file's sum.
describe() {
    ar tv "$1"
    dpkg-deb --contents "$1"
    dpkg-deb --ctrl-tarfile "$1" | tar -xO ./md5sums ./control
}
echo "the two packages differ:" >&2
diff <(describe "$one") <(describe "$two") >&2 || true
exit 1
