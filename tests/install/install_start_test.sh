#!/bin/sh
# The installed program: `cmake --install` puts the program, and nothing else, into
# <prefix>/bin, and the program started from there (offscreen, a first start in an empty
# home) comes up and keeps running until it is stopped.
#
# usage: install_start_test.sh CMAKE BUILD_DIR CONFIG
set -u

cmake=$1
build_dir=$2
config=$3

# How long the program must keep running, in tenths of a second.
running_for=20

work=$(mktemp -d "${TMPDIR:-/tmp}/qc-install.XXXXXX") || exit 1
pid=""

cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/program.log" ] && { echo "--- program.log" >&2; cat "$work/program.log" >&2; }
    exit 1
}

prefix="$work/prefix"
"$cmake" --install "$build_dir" --prefix "$prefix" --config "$config" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }

installed=$(cd "$prefix" && find . ! -type d | sort)
[ "$installed" = "./bin/quorvel-comm" ] ||
    fail "the install holds '$(echo $installed)', expected the program alone in bin/"
[ -x "$prefix/bin/quorvel-comm" ] || fail "bin/quorvel-comm is not executable"

home="$work/home"
mkdir -p "$home/.config" "$work/runtime"
chmod 700 "$work/runtime"
# The program's exit code lands in program.rc when it ends, whichever shell runs this.
(
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=offscreen "$prefix/bin/quorvel-comm" >"$work/program.log" 2>&1 &
    echo $! >"$work/program.pid"
    wait $!
    echo $? >"$work/program.rc"
) &

tries=0
until [ -s "$work/program.pid" ]; do
    tries=$((tries + 1))
    [ "$tries" -ge 50 ] && fail "the program did not start"
    sleep 0.1
done
pid=$(cat "$work/program.pid")

tries=0
while [ "$tries" -lt "$running_for" ]; do
    [ -s "$work/program.rc" ] &&
        fail "the installed program ended by itself with exit code $(cat "$work/program.rc")"
    sleep 0.1
    tries=$((tries + 1))
done

echo "PASS"
