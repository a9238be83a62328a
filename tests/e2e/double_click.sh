#!/bin/bash
# A double-click on the planet runs the user's command line through the shell,
# in the application folder, without blocking, and the finished command is
# reaped. (Where pkexec exists it would ask for consent: skipped there.)
. "$(dirname "$0")/lib.sh"
if command -v pkexec >/dev/null; then
    echo "SKIP: pkexec would ask for consent"
    exit 77
fi
start_xvfb
start_backdrop

out=$E2E_DIR/ran.txt
write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50 \
    "dblClickCommand=pwd > '$out'; sleep 0.2"
start_planet
wait_for_planet 450 356

xdotool mousemove 450 356 click --repeat 2 --delay 80 1
wait_until 10 "the command to run" test -s "$out" || fail "the double-click command did not run"
[ "$(cat "$out")" = "$(dirname "$(readlink -f "$PLANET")")" ] ||
    fail "the command ran in '$(cat "$out")', not in the application folder"
# Running, it is a child; finished but not reaped, a zombie child; reaped, gone.
no_children() { [ -z "$(ps --ppid "$PLANET_PID" -o pid=)" ]; }
wait_until 10 "the command to be reaped" no_children ||
    fail "the command was not reaped: $(ps --ppid "$PLANET_PID" -o pid=,stat=,args=)"
alive "$PLANET_PID" || fail "planet ended"
echo "PASS"
