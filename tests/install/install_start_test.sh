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

# How long the program must keep running, in seconds.
running_for=2

# shellcheck source=tests/support/shell_rig.sh
. "$(dirname "$0")/../support/shell_rig.sh"

prefix="$work/prefix"
"$cmake" --install "$build_dir" --prefix "$prefix" --config "$config" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed"

installed=$(cd "$prefix" && find . ! -type d | sort | tr '\n' ' ')
[ "$installed" = "./bin/quorvel-comm " ] ||
    fail "the install holds '$installed', expected the program alone in bin/"
[ -x "$prefix/bin/quorvel-comm" ] || fail "bin/quorvel-comm is not executable"

home="$work/home"
mkdir -p "$home/.config" "$work/runtime"
chmod 700 "$work/runtime"
run_logged program env HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen "$prefix/bin/quorvel-comm"

# Until the time is up the program must not end; it is stopped at exit.
has_ended() { [ -s "$work/program.rc" ]; }
if wait_for "$running_for" has_ended; then
    fail "the installed program ended by itself with exit code $(cat "$work/program.rc")"
fi

echo "PASS"
