#!/bin/bash
# A first start with an empty config home creates the settings file, ends
# first-run mode, shows the planet window from inside a running message loop,
# and ends cleanly on SIGTERM.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

start_planet
wait_until 20 "the planet window" one_planet_window || fail "no planet window"
wait_until 20 "first-run mode to end" has_setting_line 'firstTimeRun=false' ||
    fail "firstTimeRun=false was not written"
grep -qx '\[Software\\Kelvara\]' "$SETTINGS" || fail "section [Software\\Kelvara] missing"
[ "$(stat -c %a "$(dirname "$SETTINGS")")" = 700 ] || fail "settings folder is not 0700"
[ "$(stat -c %a "$SETTINGS")" = 600 ] || fail "settings file is not 0600"
[ "$(xdotool search --name '^planet Widget$' getwindowpid 2>/dev/null | head -1)" = "$PLANET_PID" ] ||
    fail "the planet window belongs to another process"

# SIGTERM is served by the message loop, so a clean exit within a few seconds
# also shows that the loop is running and responsive.
alive "$PLANET_PID" || fail "planet ended on its own"
kill -TERM "$PLANET_PID"
wait_until 10 "planet to end after SIGTERM" gone "$PLANET_PID" || fail "SIGTERM ignored"
wait "$PLANET_PID"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
echo "PASS"
