#!/bin/bash
# The planet as a layer surface on a headless sway: the time of one drag step
# (a pointer motion of 10 px while the button is held, until
# a screenshot shows the planet's edge at its new place), median of STEPS
# steps, beside the same measurement for a move that changes nothing (the
# cost of the tools themselves); then the planet's CPU time while idle
# for IDLE_SECONDS on sway and on Xvfb. It reports; it never fails on figures.
#
#   tests/bench/wayland_drag.sh [BUILD_DIR]      (default: build)
#   STEPS=40 IDLE_SECONDS=30 tests/bench/wayland_drag.sh build
build=$(cd "${1:-build}" && pwd)
export PLANET=$build/app/planet CLICK_TARGET=$build/tests/e2e/click_target
export VIRTUAL_POINTER=$build/tests/e2e/virtual_pointer
steps=${STEPS:-40}
idle=${IDLE_SECONDS:-30}
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
. "$e2e/lib.sh"
. "$e2e/lib_wayland.sh"

now_us() { echo $(($(date +%s%N) / 1000)); }
# One pixel of the compositor's output, as six hex digits.
wl_pixel() { as_user grim -g "$1,$2 1x1" -t ppm - | tail -c 3 | od -An -tx1 | tr -d ' \n'; }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
backdrop=$(tr 'A-F' 'a-f' <<<"$BACKDROP")

start_sway
write_settings firstTimeRun=false gaugeSize=50 maximiseFormX=300 maximiseFormY=200 windowLevel=2
hand_over
planet_on_wayland "$APP"
drawn() { [ "$(wl_pixel 450 356)" != "$backdrop" ]; }
wait_until 20 "the planet" drawn || fail "no planet on the compositor"
sleep 1
wl_shot
read -r _ h x y < <(extent "$WL_SHOT" | tr 'x+' '  ')
row=$((y + h / 2))
# The planet's left edge on its middle row.
edge=$x
while [ "$(pixel "$WL_SHOT" "$edge" "$row" | tr 'A-F' 'a-f')" = "$backdrop" ]; do edge=$((edge + 1)); done

cursor set $((edge + 40)) "$row"
cursor press button1
step_times=() idle_times=()
for _ in $(seq "$steps"); do
    # A step: the column just inside the old edge turns to backdrop.
    probe=$((edge + 4))
    t0=$(now_us)
    device_move 10 0
    until [ "$(wl_pixel "$probe" "$row")" = "$backdrop" ]; do :; done
    step_times+=($(($(now_us) - t0)))
    edge=$((edge + 10))
    # The tools alone: a move by nothing and one look at a planet pixel.
    t0=$(now_us)
    device_move 0 0
    [ "$(wl_pixel $((edge + 4)) "$row")" != "$backdrop" ] || fail "lost the planet's edge"
    idle_times+=($(($(now_us) - t0)))
done
cursor release button1

step_ms=$(printf '%s\n' "${step_times[@]}" | median | awk '{printf "%.1f", $1 / 1000}')
tools_ms=$(printf '%s\n' "${idle_times[@]}" | median | awk '{printf "%.1f", $1 / 1000}')

sleep 2
t0=$(cpu_ticks "$PLANET_PID")
sleep "$idle"
wl_cpu=$((($(cpu_ticks "$PLANET_PID") - t0) * 1000 / $(getconf CLK_TCK)))
stop "$PLANET_PID"

start_xvfb
start_backdrop
write_settings firstTimeRun=false gaugeSize=50 maximiseFormX=300 maximiseFormY=200 windowLevel=2
start_planet
wait_for_planet 450 356
sleep 2
t0=$(cpu_ticks "$PLANET_PID")
sleep "$idle"
x11_cpu=$((($(cpu_ticks "$PLANET_PID") - t0) * 1000 / $(getconf CLK_TCK)))

echo "drag step on sway (move to new place shown): median ${step_ms} ms of $steps steps"
echo "  the tools alone (a move by nothing, one grim look): median ${tools_ms} ms"
echo "idle CPU over ${idle} s: sway ${wl_cpu} ms, X11 (Xvfb) ${x11_cpu} ms"
