#!/usr/bin/env bash
# The program's arguments, run with no display at all: --help and --version
# print and exit 0, anything else is a one-line error and exit code 2. None
# of them may open a window (Qt would abort without a display) or touch the
# preferences folder.
#   commandline.sh PROGRAM VERSION
set -euo pipefail
program=$1
version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config"
failures=0

# run ARGS...: the program's stdout, stderr and exit code into $out, $err, $code;
# in the locale $lang where it is set, else in the test's own.
lang=
run() {
    code=0
    local locale=()
    [ -z "$lang" ] || locale=(LANG="$lang" LC_ALL="$lang" LANGUAGE=)
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY= HOME="$work/home" \
        XDG_CONFIG_HOME="$work/config" "${locale[@]}" "$program" "$@" \
        >"$work/out" 2>"$work/err" </dev/null || code=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

fail() {
    echo "FAIL [$*]" >&2
    echo "  exit code $code; stdout:" >&2
    sed 's/^/    /' "$work/out" >&2
    echo "  stderr:" >&2
    sed 's/^/    /' "$work/err" >&2
    failures=$((failures + 1))
}

# Prints and succeeds: the output must match the pattern and stderr stay empty.
for case in "--version" "-v"; do
    run $case
    [ "$code" = 0 ] && [ "$out" = "Veltrano $version" ] && [ -z "$err" ] || fail $case
done
for case in "--help" "-h" "-h -v"; do
    # shellcheck disable=SC2086 # a case may hold several arguments
    run $case
    [ "$code" = 0 ] && [ -z "$err" ] &&
        grep -q "^Usage: $program \[options\]$" "$work/out" &&
        grep -qe "-h, --help" "$work/out" && grep -qe "-v, --version" "$work/out" || fail $case
done

# Qt's own options are left to Qt, in either spelling and with their values,
# whatever comes after them.
for case in "-reverse --version" "--reverse -v" "-style Fusion --version" "-style=Fusion -v" \
    "-platform offscreen -v" "-v -qwindowtitle Test"; do
    # shellcheck disable=SC2086
    run $case
    [ "$code" = 0 ] && [ "$out" = "Veltrano $version" ] && [ -z "$err" ] || fail $case
done
run --help-all
[ "$code" = 0 ] && [ -z "$err" ] && grep -qe "--help-all" "$work/out" &&
    grep -qe "-reverse" "$work/out" && grep -qe "-style style" "$work/out" &&
    grep -qe "-platform" "$work/out" || fail --help-all

# Refused: exit code 2, nothing on stdout, one line on stderr naming the
# argument. A wrong argument wins over --help and --version.
while read -r name args; do
    # shellcheck disable=SC2086
    run $args
    [ "$code" = 2 ] && [ -z "$out" ] && [ "$(wc -l <"$work/err")" = 1 ] &&
        grep -qF -- "$name" "$work/err" || fail $args
done <<'EOF'
bogus --bogus
bogus -x --bogus
extra extra
extra --version extra
extra --help extra
--help --help=now
-- --
--version -- --version
q -q
r -reversed
x -reverse -x
EOF

# In the user's language, Qt's own parts of the help and its errors too.
lang=de_DE.UTF-8
run --help
[ "$code" = 0 ] && [ -z "$err" ] && grep -q "^Ohne Optionen startet das Spiel.$" "$work/out" &&
    grep -qe "-h, --help *Zeigt diese Hilfe an und beendet sich." "$work/out" &&
    grep -q "^Optionen:$" "$work/out" || fail "de --help"
run --bogus
[ "$code" = 2 ] && [ -z "$out" ] && grep -q "Versuchen Sie 'veltrano --help'." "$work/err" &&
    ! grep -q "Unknown option" "$work/err" || fail "de --bogus"
lang=

if [ -n "$(find "$work/config" "$work/home" -mindepth 1)" ]; then
    echo "FAIL: the program wrote to the preferences folder or home:" >&2
    find "$work/config" "$work/home" >&2
    failures=$((failures + 1))
fi
[ "$failures" = 0 ] || exit 1
echo "command line: all cases passed"
