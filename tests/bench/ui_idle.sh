#!/bin/bash
# Idle CPU of the planet before and after the About overlay has faded in and
# out, and after the planet's tooltip has come and gone: no timer may be left
# running, so the figures after should match the one before.
#
#   tests/bench/ui_idle.sh [BUILD_DIR]      (default: build)
#   IDLE_SECONDS=30 tests/bench/ui_idle.sh
# It reports; it never fails on the figures.
build=$(cd "${1:-build}" && pwd)
export PLANET=$build/app/planet CLICK_TARGET=$build/tests/e2e/click_target
idle=${IDLE_SECONDS:-30}
. "$(dirname "$0")/../e2e/lib.sh"
set +u

cpu_ms() {
    local hz t0 t1
    hz=$(getconf CLK_TCK)
    t0=$(awk '{print $14 + $15}' "/proc/$PLANET_PID/stat")
    sleep "$idle"
    t1=$(awk '{print $14 + $15}' "/proc/$PLANET_PID/stat")
    echo $(((t1 - t0) * 1000 / hz))
}

start_xvfb
start_backdrop
write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356
xdotool mousemove 1500 900
sleep 3
printf '%-34s %s\n' "state" "CPU ms/${idle}s"
printf '%-34s %s\n' "idle after start" "$(cpu_ms)"

open_menu 450 356
xdotool key Down Return
sleep 2
xdotool mousemove 985 552 click 1
sleep 2
xdotool mousemove 1500 900
printf '%-34s %s\n' "idle after the About overlay" "$(cpu_ms)"

xdotool mousemove 440 350 sleep 0.1 mousemove 450 356
sleep 7  # shown after 0.5 s, gone after 5 s more
xdotool mousemove 1500 900
printf '%-34s %s\n' "idle after the planet's tooltip" "$(cpu_ms)"

# The preferences window (its own position timer ticks every 10 s) before and
# after the General panel's balloon has come and gone.
open_menu 450 356
xdotool key Down Down Return
prefs() { xdotool search --onlyvisible --name '^Kelvara Preferences$' 2>/dev/null | head -1; }
prefs_shown() { [ -n "$(prefs)" ]; }
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window"
sleep 2
read -r X Y <<<"$(xwininfo -id "$(prefs)" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')"
xdotool mousemove 1800 1000
printf '%-34s %s\n' "idle, preferences window open" "$(cpu_ms)"
xdotool mousemove $((X + 300)) $((Y + 270)) sleep 0.1 mousemove $((X + 305)) $((Y + 272))
sleep 9  # shown after 0.6 s, gone after 7.5 s more
xdotool mousemove 1800 1000
printf '%-34s %s\n' "idle after a balloon" "$(cpu_ms)"
