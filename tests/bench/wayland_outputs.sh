#!/bin/bash
# Outputs that come and go under the planet, on a sway whose outputs are
# windows of a headless sway (as tests/e2e/wayland_outputs.sh). Timed inside
# the program (KELVARA_OUTPUT_TRACE): from the output's change as the program
# hears it (its surface closed, its output removed, an output added while it
# waits for one) to the first paint of the new surface, ROUNDS times each.
# Then the planet's CPU time and context switches while idle for
# IDLE_SECONDS on that sway, after the changes. It reports; it never fails on
# figures.
#
#   tests/bench/wayland_outputs.sh [BUILD_DIR]      (default: build)
#   ROUNDS=10 IDLE_SECONDS=60 tests/bench/wayland_outputs.sh build
build=$(cd "${1:-build}" && pwd)
export PLANET=$build/app/planet CLICK_TARGET=$build/tests/e2e/click_target
export VIRTUAL_POINTER=$build/tests/e2e/virtual_pointer
rounds=${ROUNDS:-10}
idle=${IDLE_SECONDS:-60}
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
. "$e2e/lib.sh"
. "$e2e/lib_wayland.sh"

cpu_ms() { awk -v tck="$(getconf CLK_TCK)" '{print int(($14 + $15) * 1000 / tck)}' "/proc/$1/stat"; }
switches() { awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$1/status"; }
# median EVENT: of the output-change lines for that event, in ms.
median() {
    sed -n "s/^output-change $1 drawn_us=\([0-9]*\).*/\1/p" "$PLANET_LOG" | sort -n |
        awk '{a[NR] = $1} END {if (NR) printf "median %.2f ms, max %.2f ms (%d changes)", a[int((NR + 1) / 2)] / 1000, a[NR] / 1000, NR; else print "not reported"}'
}

start_sway
OUTER_ENV=("${WL_ENV[@]}")
as_user swaymsg 'for_window [title="^wlroots - "] floating enable' >/dev/null
cat >"$E2E_DIR/inner.conf" <<CONF
output * bg #$BACKDROP solid_color
focus_follows_mouse no
default_border none
xwayland disable
CONF
hand_over
spawn inner.log WLR_BACKENDS=wayland WLR_WL_OUTPUTS=1 sway -c "$E2E_DIR/inner.conf"
inner=$SPAWNED
inner_ready() { ls "$WL_RUN"/sway-ipc.*."$inner".sock >/dev/null 2>&1; }
wait_until 20 "the inner sway" inner_ready || fail "no inner sway"
outer_display=$(printf '%s\n' "${OUTER_ENV[@]}" | sed -n 's/^WAYLAND_DISPLAY=//p')
inner_display=""
find_inner() {
    local d
    for d in "$WL_RUN"/wayland-?; do
        [ "$(basename "$d")" = "$outer_display" ] || inner_display=$(basename "$d")
    done
    [ -n "$inner_display" ]
}
wait_until 10 "the inner display" find_inner || fail "no inner display"
INNER_ENV=("${WL_ENV[@]}" SWAYSOCK="$(ls "$WL_RUN"/sway-ipc.*."$inner".sock)"
    WAYLAND_DISPLAY="$inner_display")
inner_msg() { "${WL_USER[@]}" env -i -C "$E2E_DIR" "${INNER_ENV[@]}" swaymsg "$@"; }
outer_msg() { "${WL_USER[@]}" env -i -C "$E2E_DIR" "${OUTER_ENV[@]}" swaymsg "$@"; }
count() { inner_msg -t get_outputs -r | grep -c '"name": "WL-'; }
newest() { inner_msg -t get_outputs -r | grep -o '"name": "WL-[0-9]*"' | cut -d'"' -f4 | tail -1; }

write_settings firstTimeRun=false gaugeSize=50 enableTooltips=0 maximiseFormX=300 \
    maximiseFormY=200 windowLevel=2
hand_over
WL_ENV=("${INNER_ENV[@]}")
planet_on_wayland KELVARA_OUTPUT_TRACE=1 "$APP"
drawn_lines() { grep -c '^output-change' "$PLANET_LOG"; }
painted_since() { [ "$(drawn_lines)" -gt "$1" ]; }
outputs_are() { [ "$(count)" -eq "$1" ]; }
sleep 3
for _ in $(seq "$rounds"); do
    # A second output, then the planet's one closed: it moves to the second.
    inner_msg create_output >/dev/null
    wait_until 10 "two outputs" outputs_are 2 || fail "no second output"
    first=$(inner_msg -t get_outputs -r | grep -o '"name": "WL-[0-9]*"' | cut -d'"' -f4 | head -1)
    n=$(drawn_lines)
    outer_msg "[title=\"- $first\$\"] kill" >/dev/null
    wait_until 10 "the planet drawn on the other output" painted_since "$n" ||
        fail "no paint after $first went"
    # The last one closed, then one added: it waits, then shows on it.
    sleep 0.5
    outer_msg "[title=\"- $(newest)\$\"] kill" >/dev/null
    wait_until 10 "no output" outputs_are 0 || fail "outputs left"
    sleep 0.5
    n=$(drawn_lines)
    inner_msg create_output >/dev/null
    wait_until 10 "the planet drawn on the added output" painted_since "$n" ||
        fail "no paint on the added output"
    sleep 0.5
done
sleep 2
c0=$(cpu_ms "$PLANET_PID") s0=$(switches "$PLANET_PID")
sleep "$idle"
use="$(($(cpu_ms "$PLANET_PID") - c0)) ms CPU, $(($(switches "$PLANET_PID") - s0)) context switches"
stop "$PLANET_PID"

echo "output change to the planet's first paint on the new surface:"
echo "  its surface closed (output gone): $(median closed)"
echo "  its output removed:               $(median removed)"
echo "  an output added after none:       $(median added)"
echo "idle ${idle} s on sway after the changes: $use"
