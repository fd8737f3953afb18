#!/usr/bin/env bash
# The main window as a screen reader reads it over AT-SPI, on a private session bus: a frame named
# "Vantrel ToolBar" whose description is the slot under the cursor box, its button in the client
# and whether it holds a picture, told again after moves and an import; in German under a German
# locale.
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
# Debian's Python, which the bindings (python3-pyatspi) are installed for.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "the AT-SPI bindings are missing (python3-pyatspi)"

start_x 1024x768x24
# The accessibility bus is started by the session bus when first asked for (at-spi2-core).
bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) || fail "no session bus"
x_pids+=("$(sed -n 2p <<<"$bus")")
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
export DBUS_SESSION_BUS_ADDRESS
# Qt speaks AT-SPI when the desktop asks for it; no desktop session here says so.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Prints "ROLE|NAME|DESCRIPTION" of each top-level window of the program, as AT-SPI reports them.
read_windows() {
  timeout 20 "$python" - <<'PYTHON'
import time
import pyatspi

for attempt in range(100):
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    program = [app for app in apps if app is not None and app.name == "vantrel-toolbar"]
    if program:
        for i in range(program[0].childCount):
            window = program[0].getChildAtIndex(i)
            print(f"{window.getRoleName()}|{window.name}|{window.description}")
        break
    time.sleep(0.1)
PYTHON
}

expect_read() {  # WHAT EXPECTED
  local seen
  seen=$(read_windows)
  [ "$seen" = "$2" ] || fail "$1: a screen reader reads '$seen', expected '$2'"
}

mkdir "$work_dir/pictures"
convert -size 3x2 xc:'#FF0000' "$work_dir/pictures/red.png"
start_program "$program"
expect_read "at start" "frame|Vantrel ToolBar|Slot 1 of 14: Connect, empty"
press_key Right
press_key Right
press_key Right
expect_read "three slots on" "frame|Vantrel ToolBar|Slot 4 of 14: Kad, empty"
open_picture "$work_dir/pictures/red.png"
expect_read "after the import" "frame|Vantrel ToolBar|Slot 4 of 14: Kad, holds a picture"
press_key Right
expect_read "one slot on" "frame|Vantrel ToolBar|Slot 5 of 14: Servers, empty"
close_program

start_program env LC_ALL=de_DE.UTF-8 "$program"
press_key Right
press_key Right
press_key Right
expect_read "in German" "frame|Vantrel ToolBar|Feld 4 von 14: Kad, leer"
close_program
echo PASS
