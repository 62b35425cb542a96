# shellcheck shell=sh
# Shared by the shell tests, sourced after their arguments are read. It makes the work
# folder $work, removed at exit after every process named in $pids or in a $work/*.pid
# file is stopped; fail tells why and shows every $work/*.log.

work=$(mktemp -d "${TMPDIR:-/tmp}/qc-$(basename "$0" .sh).XXXXXX") || exit 1
pids=""

cleanup() {
    for pid in $pids $(cat "$work"/*.pid 2>/dev/null); do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }
    done
    exit 1
}

# wait_for SECONDS COMMAND...: polls until the command succeeds.
wait_for() {
    limit=$(($1 * 10))
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -ge "$limit" ] && return 1
        sleep 0.1
    done
}

# run_logged NAME COMMAND...: runs the command in the background, its output in NAME.log;
# its pid is in NAME.pid while it runs, and its exit code lands in NAME.rc when it ends.
run_logged() {
    name=$1
    shift
    (
        "$@" >"$work/$name.log" 2>&1 &
        echo $! >"$work/$name.pid"
        wait $!
        echo $? >"$work/$name.rc"
        rm -f "$work/$name.pid"
    ) &
}
