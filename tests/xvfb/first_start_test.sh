#!/bin/sh
# The built program as an engineer meets it on a first start, on a real X server (Xvfb,
# no window manager): the settings window comes up, 确认 opens the port and shows the
# console and writes kvmrop.ini, 发送 puts the sample frame on the line, closing the
# console ends the program with exit code 0; a second start closed from its settings
# window ends with 0 too and leaves the file as it was; a third, whose port cannot be
# opened, ends with 0 when its console is closed while the warning stands.
#
# usage: first_start_test.sh PROGRAM X_WINDOW_TOOL XVFB SOCAT
# Every wait polls with a time-out, so a loaded machine only makes the test slower.
set -u

program=$1
tool=$2
xvfb=$3
socat=$4

timeout=30
title="Quorvel通讯助手"
# Client sizes tell the windows of one title apart: the settings window, a console.
settings_size="414 192"
console_size="544 472"

# shellcheck source=tests/support/shell_rig.sh
. "$(dirname "$0")/../support/shell_rig.sh"

has_line() { [ -s "$1" ] && [ -n "$(sed -n 1p "$1")" ]; }

# Xvfb picks a free display itself and names it once it accepts clients.
"$xvfb" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids="$pids $!"
wait_for "$timeout" has_line "$work/display" || fail "Xvfb did not start"
DISPLAY=":$(sed -n 1p "$work/display")"
export DISPLAY

# COM1 is a pseudo-terminal; whatever the program writes to it lands in the wire file.
"$socat" -u "pty,raw,echo=0,link=$work/tool" "CREATE:$work/wire" >"$work/socat.log" 2>&1 &
pids="$pids $!"
wait_for "$timeout" test -e "$work/tool" || fail "socat made no pseudo-terminal"

home="$work/home"
mkdir -p "$home/.config/quorvel-comm/ports" "$work/runtime"
chmod 700 "$work/runtime"
ln -s "$work/tool" "$home/.config/quorvel-comm/ports/COM1"
ini="$home/kvmrop.ini"

# start_program NAME: runs the program in the background; its exit code lands in NAME.rc.
start_program() {
    run_logged "$1" env HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$program"
}

# expect_exit NAME: the program of that name ends by itself with exit code 0.
expect_exit() {
    wait_for "$timeout" test -s "$work/$1.rc" || fail "$1: the program did not end"
    rc=$(cat "$work/$1.rc")
    [ "$rc" = 0 ] || fail "$1: exit code $rc, expected 0"
}

# wait_window SIZE: the id of the viewable window of the program's title and that size.
wait_window() {
    # shellcheck disable=SC2086
    "$tool" wait "$title" $1 "$timeout"
}

# The file's text, UTF-8, without CR.
ini_text() { iconv -f GBK -t UTF-8 "$ini" | tr -d '\r'; }

ini_value() { ini_text | sed -n "s/^$1=//p"; }

# --- first start ---------------------------------------------------------------
start_program first
settings=$(wait_window "$settings_size") || fail "the settings window did not appear"
[ -e "$ini" ] && fail "kvmrop.ini exists before 确认"

"$tool" click "$settings" 354 151 || fail "could not click 确认"  # 确认's centre
console=$(wait_window "$console_size") || fail "确认 showed no console"
"$tool" gone "$settings" "$timeout" || fail "确认 left the settings window shown"

[ -f "$ini" ] || fail "确认 wrote no kvmrop.ini"
ini_text | grep -qx '\[通讯配置\]' || fail "kvmrop.ini has no section 通讯配置"
for key in 端口号 波特率 数据位 停止位 校验位 通讯协议; do
    ini_value "$key" | grep -Eqx -- '-?[0-9]+' || fail "kvmrop.ini: no number for $key"
done

# The console shown says which frame its read-PV sample makes on the line.
if [ "$(ini_value 通讯协议)" = 0 ]; then
    [ "$(ini_value 起始符)" = 0 ] || fail "the Quorvel console did not store 起始符=0"
    expected="02 30 31 31 52 30 31 30 30 30 03 0d"
else
    [ "$(ini_value modbus类型)" = 0 ] || fail "the Modbus console did not store modbus类型=0"
    expected="01 03 01 00 00 01 85 f6"
fi
expected_bytes=$(echo "$expected" | wc -w)

# 发送: 64 x 24 at (453, 55) of the client area, below the 21-pixel menu bar.
"$tool" click "$console" 485 88 || fail "could not click 发送"
wire_full() { [ "$(wc -c <"$work/wire")" -ge "$expected_bytes" ]; }
wait_for "$timeout" wire_full || fail "发送 put nothing on the line"
sent=$(od -An -tx1 -v "$work/wire" | tr -s ' \n' '  ' | sed 's/^ //; s/ $//')
[ "$sent" = "$expected" ] || fail "on the line: '$sent', expected '$expected'"

cp "$ini" "$work/ini.first"
"$tool" close "$console" || fail "could not close the console"
expect_exit first

# --- second start: the settings window's own close ends the program too -------------
start_program second
settings=$(wait_window "$settings_size") || fail "the second start showed no settings window"
"$tool" close "$settings" || fail "could not close the settings window"
expect_exit second
cmp -s "$ini" "$work/ini.first" || fail "a start without 确认 changed kvmrop.ini"

# --- third start: a warning standing over the console does not hold the program ------
ln -sfn "$work/unplugged" "$home/.config/quorvel-comm/ports/COM1"
windows_of_title() { [ "$("$tool" count "$title")" -ge "$1" ]; }
start_program third
settings=$(wait_window "$settings_size") || fail "the third start showed no settings window"
"$tool" click "$settings" 354 151 || fail "could not click 确认"
console=$(wait_window "$console_size") || fail "确认 showed no console"
wait_for "$timeout" windows_of_title 2 || fail "no warning over the console"
"$tool" close "$console" || fail "could not close the console"
expect_exit third

echo "PASS"
