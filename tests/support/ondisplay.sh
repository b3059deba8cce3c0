#!/usr/bin/env bash
# Runs a test on a virtual display of its own with a window manager, as a
# till's screen is: Xvfb at 1366x768 and openbox. The display's number is the
# first free one, so tests run side by side.
set -euo pipefail

scratch=$(mktemp -d "${TMPDIR:-/tmp}/display-XXXXXX")
xvfb="" wm=""
cleanup() {
    [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 120); do
    [ ! -s "$scratch/display" ] || break
    sleep 0.25
done
[ -s "$scratch/display" ] || { echo "ondisplay.sh: Xvfb did not start:" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$scratch/display")"

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm=$!
# A test may pause the window manager to be as late as on a loaded till.
export TILLVANE_WINDOW_MANAGER_PID=$wm
# openbox names the desktops once it manages the screen.
for _ in $(seq 120); do
    ! xdotool get_num_desktops >/dev/null 2>&1 || break
    sleep 0.25
done
xdotool get_num_desktops >/dev/null 2>&1 || { echo "ondisplay.sh: openbox did not start:" >&2; cat "$scratch/openbox.log" >&2; exit 1; }

status=0
"$@" || status=$?
exit $status
