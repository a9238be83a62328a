#!/bin/bash
# The planet as a layer surface on a headless sway. A drag step, timed inside
# the program (KELVARA_DRAG_TRACE): from the pointer motion to the end of the
# paint that commits the new margins, and to the compositor's presentation of
# that frame; medians over STEPS motions of 10 px with the button held. Then
# the planet's CPU time and context switches (its wake-ups) while idle for
# IDLE_SECONDS, on sway and on Xvfb. It reports; it never fails on figures.
#
#   tests/bench/wayland_drag.sh [BUILD_DIR]      (default: build)
#   STEPS=50 IDLE_SECONDS=60 tests/bench/wayland_drag.sh build
build=$(cd "${1:-build}" && pwd)
export PLANET=$build/app/planet CLICK_TARGET=$build/tests/e2e/click_target
export VIRTUAL_POINTER=$build/tests/e2e/virtual_pointer
steps=${STEPS:-50}
idle=${IDLE_SECONDS:-60}
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
. "$e2e/lib.sh"
. "$e2e/lib_wayland.sh"

# median FIELD: of the drag-step lines on stdin, in ms.
median() {
    sed -n "s/.*$1=\([-0-9]*\).*/\1/p" | grep -v '^-1$' | sort -n |
        awk '{a[NR] = $1} END {if (NR) printf "%.2f ms (%d steps)", a[int((NR + 1) / 2)] / 1000, NR; else print "not reported"}'
}
cpu_ms() { awk -v tck="$(getconf CLK_TCK)" '{print int(($14 + $15) * 1000 / tck)}' "/proc/$1/stat"; }
switches() { awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$1/status"; }
# idle_use PID: "CPU ms, context switches" over the idle time.
idle_use() {
    local c0 s0
    sleep 2
    c0=$(cpu_ms "$1") s0=$(switches "$1")
    sleep "$idle"
    echo "$(($(cpu_ms "$1") - c0)) ms CPU, $(($(switches "$1") - s0)) context switches"
}

start_sway
write_settings firstTimeRun=false gaugeSize=50 maximiseFormX=300 maximiseFormY=200 windowLevel=2
hand_over
planet_on_wayland KELVARA_DRAG_TRACE=1 "$APP"
drawn() { [ "$(wl_colour_at 450 356)" != "$BACKDROP" ]; }
wait_until 20 "the planet" drawn || fail "no planet on the compositor"
cursor set 450 356
cursor press button1
for _ in $(seq "$steps"); do
    device_move 10 0
    sleep 0.05
done
cursor release button1
sleep 1
trace=$(grep '^drag-step' "$PLANET_LOG")
wl_use=$(idle_use "$PLANET_PID")
stop "$PLANET_PID"

start_xvfb
start_backdrop
write_settings firstTimeRun=false gaugeSize=50 maximiseFormX=300 maximiseFormY=200 windowLevel=2
start_planet
wait_for_planet 450 356
x11_use=$(idle_use "$PLANET_PID")

echo "drag step on sway, motion to margins committed: median $(median commit_us <<<"$trace")"
echo "drag step on sway, motion to frame presented:   median $(median presented_us <<<"$trace")"
echo "idle ${idle} s: sway ${wl_use}; X11 (Xvfb) ${x11_use}"
