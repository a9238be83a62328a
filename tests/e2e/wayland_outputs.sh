#!/bin/bash
# Outputs come and go under the planet: a sway whose outputs are windows of
# another sway (its wayland backend). Closing such a window removes that
# output; `swaymsg create_output` adds one. The planet's output removed with
# another present: it shows on that one; with none left it waits, and shows
# on an output added later; an output back at its place takes it back there.
# Each time it answers a right-click.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/lib_wayland.sh"
start_sway
OUTER_ENV=("${WL_ENV[@]}")
# Floating, the inner outputs keep their 1280 x 720 whatever else shows.
as_user swaymsg 'for_window [title="^wlroots - "] floating enable' >/dev/null ||
    fail "swaymsg for_window"

# The inner sway: 1280 x 720 outputs side by side, names given in the order
# they are made (WL-1, WL-2, then WL-3 ... for added ones).
cat >"$E2E_DIR/inner.conf" <<CONF
output * bg #$BACKDROP solid_color
output WL-1 position 0 0
output WL-2 position 1280 0
output WL-3 position 1280 0
output WL-4 position 0 0
focus_follows_mouse no
default_border none
xwayland disable
CONF
hand_over
spawn inner.log WLR_BACKENDS=wayland WLR_WL_OUTPUTS=2 sway -c "$E2E_DIR/inner.conf"
INNER_PID=$SPAWNED
inner_ready() { ls "$WL_RUN"/sway-ipc.*."$INNER_PID".sock >/dev/null 2>&1; }
wait_until 20 "the inner sway" inner_ready || fail "the inner sway did not start"
INNER_SOCK=$(ls "$WL_RUN"/sway-ipc.*."$INNER_PID".sock)
WL_ENV+=(SWAYSOCK="$INNER_SOCK")
inner_display() {
    local d
    for d in "$WL_RUN"/wayland-?; do
        [ "$(basename "$d")" = "${OUTER_DISPLAY}" ] || { basename "$d"; return 0; }
    done
    return 1
}
OUTER_DISPLAY=$(sed -n 's/^WAYLAND_DISPLAY=//p' < <(printf '%s\n' "${OUTER_ENV[@]}"))
wait_until 10 "the inner display" inner_display >/dev/null || fail "no inner Wayland display"
WL_ENV+=(WAYLAND_DISPLAY="$(inner_display)")
outer_env() { WL_ENV_SAVED=("${WL_ENV[@]}"); WL_ENV=("${OUTER_ENV[@]}"); "$@"; local r=$?; WL_ENV=("${WL_ENV_SAVED[@]}"); return $r; }

# A pointer for the inner seat.
mkfifo "$E2E_DIR/inner_pointer.in"
hand_over
"${WL_USER[@]}" env -i -C "$E2E_DIR" "${WL_ENV[@]}" "$E2E_DIR/app/virtual_pointer" \
    <"$E2E_DIR/inner_pointer.in" >"$E2E_DIR/inner_pointer.out" 2>&1 &
E2E_PIDS+=($!)
exec 8>"$E2E_DIR/inner_pointer.in"
wait_until 10 "the inner pointer" grep -qs '^ready' "$E2E_DIR/inner_pointer.out" ||
    fail "no pointer on the inner sway"

outputs() { as_user swaymsg -t get_outputs -r | grep -o '"name": "WL-[0-9]*"' | cut -d'"' -f4 | sort | tr '\n' ' '; }
has_outputs() { [ "$(outputs)" = "$1" ]; }
wait_until 20 "two inner outputs" has_outputs "WL-1 WL-2 " || fail "inner outputs: $(outputs)"

# remove_output NAME: its window in the outer sway is closed.
remove_output() {
    outer_env as_user swaymsg "[title=\"- $1\$\"] kill" >/dev/null || fail "no outer window for $1"
}
fail_details() {
    ps -u nobody -o pid,args | grep -v grep | grep planet
    echo "--- outer windows"
    outer_env as_user swaymsg -t get_tree | grep '"name"'
    echo "--- inner outputs: $(outputs)"
}

# Screenshots of the inner layout's whole 2560 x 720, what no output shows
# in the backdrop's colour.
inner_shot() {
    as_user grim -g "0,0 2560x720" "$E2E_DIR/grim.png" &&
        "$CONVERT" "$E2E_DIR/grim.png" -background "#$BACKDROP" -flatten "$WL_SHOT"
}
# planet_box: WxH+X+Y of what is not the backdrop, on the inner layout.
planet_box() {
    inner_shot && "$CONVERT" "$WL_SHOT" -fuzz 1% -format '%@' info: 2>/dev/null
}
planet_in() {
    # planet_in X0 X1: a planet box, its corner within X0..X1 of the layout.
    local box w h x
    box=$(planet_box) || return 1
    read -r w h x _ < <(tr 'x+' '  ' <<<"$box")
    [ "$w" -gt 20 ] && [ "$w" -lt 400 ] && [ "$h" -lt 400 ] && [ "$x" -ge "$1" ] && [ "$x" -lt "$2" ]
}
at_place() { [ "$(planet_box)" = "$1" ]; }

inner_cursor() { as_user swaymsg seat seat0 cursor "$@" >/dev/null || fail "inner cursor $*"; }
# sway's `cursor set` counts from the corner of the outputs' bounding box.
layout_x() {
    as_user swaymsg -t get_outputs -r | tr -d ' \n' | grep -o '"rect":{"x":[-0-9]*' |
        cut -d: -f3 | sort -n | head -1
}
pointer_to() { inner_cursor set $(($1 - $(layout_x))) "$2"; }
# answers_right_click: a right-click in the middle of the planet opens its
# menu (more than the planet changes), closed again with Escape-less click away.
answers_right_click() {
    local box w h x y
    box=$(planet_box) || return 1
    read -r w h x y < <(tr 'x+' '  ' <<<"$box")
    cp "$WL_SHOT" "$E2E_DIR/before_menu.png"
    pointer_to $((x + w / 2)) $((y + h / 2))
    inner_cursor press button3
    inner_cursor release button3
    menu_open() {
        inner_shot && [ "$("$CONVERT" "$E2E_DIR/before_menu.png" "$WL_SHOT" -compose difference \
            -composite -format '%@' info: | cut -dx -f1)" -gt 50 ]
    }
    wait_until 10 "the planet's menu" menu_open || return 1
    cp "$WL_SHOT" "$E2E_DIR/menu.png"
    # Closed by a click beside it.
    pointer_to $((x + w + 200)) $((y + h / 2))
    inner_cursor press button1
    inner_cursor release button1
    menu_closed() {
        inner_shot && [ "$("$CONVERT" "$E2E_DIR/before_menu.png" "$WL_SHOT" -compose difference \
            -composite -format '%@' info: | cut -dx -f1)" -le 50 ]
    }
    wait_until 10 "the menu to close" menu_closed
}
# elapsed SINCE: seconds since SINCE (from date +%s.%N), for the figures.
elapsed() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN {printf "%.1f", b - a}'; }

write_settings firstTimeRun=false gaugeSize=50 enableTooltips=0 maximiseFormX=300 \
    maximiseFormY=200 windowLevel=2
hand_over
planet_on_wayland "$APP"
wait_until 20 "the planet on WL-1" planet_in 300 600 || fail "no planet at its place on WL-1: $(planet_box)"
home=$(planet_box)
keep_shot outputs_placed
answers_right_click || fail "the planet on WL-1 does not answer a right-click"

# 1. Its output removed, another present: it shows on that one.
since=$(date +%s.%N)
remove_output WL-1
wait_until 10 "WL-1 to go" has_outputs "WL-2 " || fail "WL-1 is still there: $(outputs)"
wait_until 10 "the planet on WL-2" planet_in 1280 2560 ||
    fail "the planet did not come to WL-2 when WL-1 went: $(planet_box)"
answers_right_click || fail "the planet on WL-2 does not answer a right-click"
echo "figure: WL-1 removed -> planet answered on WL-2 in $(elapsed "$since") s"
keep_shot outputs_other
alive "$PLANET_PID" || fail "the planet ended when its output went"

# 2. No output at all, then one added.
remove_output WL-2
wait_until 10 "WL-2 to go" has_outputs "" || fail "WL-2 is still there: $(outputs)"
sleep 1
alive "$PLANET_PID" || fail "the planet ended with no output left"
since=$(date +%s.%N)
as_user swaymsg create_output >/dev/null || fail "create_output"
wait_until 10 "WL-3" has_outputs "WL-3 " || fail "no WL-3: $(outputs)"
# An unhide request as it comes back does not lose it. (Not sent while no
# output is left: the second copy maps a window, and sway 1.7 aborts on a
# window mapped without an output.)
spawn unhide.log "$APP" unhide
wait_until 30 "the unhide copy to end" gone "$SPAWNED" || fail "the unhide copy keeps running"
wait_until 15 "the unhide request served" lacks_key unhide || fail "the unhide request was not served"
# The nested output keeps the pixels of the second copy's closed surface (its
# planet at the output's corner) until something is drawn there: a new
# background repaints it.
as_user swaymsg "output * bg #$BACKDROP solid_color" >/dev/null
wait_until 10 "the planet on WL-3" planet_in 1280 2560 ||
    fail "the planet did not come to the added output: $(planet_box)"
answers_right_click || fail "the planet on the added output does not answer a right-click"
echo "figure: output added -> planet answered in $(elapsed "$since") s"
keep_shot outputs_added

# 3. An output back at the planet's place: the planet goes back there.
since=$(date +%s.%N)
as_user swaymsg create_output >/dev/null || fail "create_output"
wait_until 10 "WL-4" has_outputs "WL-3 WL-4 " || fail "no WL-4: $(outputs)"
wait_until 10 "the planet back at its place" at_place "$home" ||
    fail "the planet is at $(planet_box), not back at $home"
answers_right_click || fail "the planet back at its place does not answer a right-click"
echo "figure: output back -> planet answered at its place in $(elapsed "$since") s"
keep_shot outputs_back
# Nothing of this was written as the user's place.
has_setting_line 'maximiseFormX=300' && has_setting_line 'maximiseFormY=200' ||
    fail "the place was rewritten: $(setting maximiseFormX),$(setting maximiseFormY)"
stop "$PLANET_PID"
echo "PASS"
