#!/bin/bash
# On a wlroots compositor (headless sway) the planet is a layer surface: it
# shows at the same desktop coordinates as on X11, follows a drag by its
# margins and keeps the new place across a restart, resizes with Ctrl+wheel
# as on X11, lets clicks on its transparent pixels through, pops up its menu,
# hides (unmapped) and unhides, stays over a window at "Keep on top" and
# under it below that, shows its tooltip. Forced to X11 it takes the X11 path
# even inside a Wayland session.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/lib_wayland.sh"
start_sway

TERM_BG=00FF00
# wl_planet_at X Y: neither the backdrop, nor the terminal, nor black there.
wl_planet_at() {
    local c
    c=$(wl_colour_at "$1" "$2") && [ "$c" != "$BACKDROP" ] && [ "$c" != 000000 ] &&
        [ "$c" != "$TERM_BG" ]
}
# No tooltip unless asked for: its surface would join the planet's pixels.
settings() {
    write_settings firstTimeRun=false gaugeSize=50 enableTooltips=0 "$@"
    hand_over
}

# 1. Forced to X11 inside the Wayland session: the planet is an X11 window
#    (here on Xvfb) and nothing shows on the compositor. Its picture's place
#    is the reference for the layer surface.
start_xvfb
start_backdrop
WAYLAND_ONLY=("${WL_ENV[@]}")
WL_ENV+=(DISPLAY="$DISPLAY")
settings maximiseFormX=300 maximiseFormY=200 windowLevel=2
planet_on_wayland KELVARA_BACKEND=x11 "$APP"
wait_for_planet 450 356
x11_extent=$(extent "$SHOT")
wl_colour_is 450 356 "$BACKDROP" || fail "the forced X11 planet also shows on the compositor"
# Two notches of Ctrl+wheel up shrink it: where X11 draws it then.
x11_zoomed=$x11_extent
x11_resized() { screenshot "$SHOT" && [ "$(extent "$SHOT")" != "$x11_zoomed" ]; }
for _ in 1 2; do
    xdotool mousemove 450 356 keydown ctrl click 4 keyup ctrl
    wait_until 10 "the X11 planet to shrink" x11_resized || fail "Ctrl+wheel did not resize the X11 planet"
    x11_zoomed=$(extent "$SHOT")
done
stop "$PLANET_PID"
WL_ENV=("${WAYLAND_ONLY[@]}")

# 2. Not forced: a layer surface, its pixels where X11 puts them.
settings maximiseFormX=300 maximiseFormY=200 windowLevel=2
planet_on_wayland "$APP"
wait_until 20 "the planet on the compositor" wl_planet_at 450 356 ||
    fail "no planet at 450,356 on the compositor"
keep_shot placed
wl_extent=$(wl_extent)
[ "$wl_extent" = "$x11_extent" ] || fail "layer surface drawn at $wl_extent, on X11 at $x11_extent"

# Ctrl+wheel: the same two notches resize it around the same point as on
# X11, two back restore it. A click gives it the keyboard (on demand), so it
# sees Ctrl held.
# ctrl_wheel N: Ctrl held over N notches (negative: up, away from the user).
ctrl_wheel() {
    local n
    device_ctrl 1
    for n in $(seq "${1#-}"); do device_wheel "$(($1 < 0 ? -1 : 1))"; done
    device_ctrl 0
}
click 450 356
cursor set 450 356
ctrl_wheel -2
drawn_at() { [ "$(wl_extent)" = "$1" ]; }
wait_until 10 "the planet resized as on X11" drawn_at "$x11_zoomed" ||
    fail "Ctrl+wheel: layer surface drawn at $(wl_extent), on X11 at $x11_zoomed"
keep_shot zoomed
cursor set 450 356
ctrl_wheel 2
wait_until 10 "the planet back at its size" drawn_at "$wl_extent" ||
    fail "Ctrl+wheel back: layer surface drawn at $(wl_extent), before at $wl_extent"
read -r w h x y < <(tr 'x+' '  ' <<<"$wl_extent")

# 3. A drag of 200 px to the right in small steps moves it and saves the place.
cursor set 450 356
cursor press button1
for _ in $(seq 20); do
    device_move 10 0
    sleep 0.02
done
cursor release button1
saved() { has_setting_line 'maximiseFormX= 500' && has_setting_line 'maximiseFormY= 200'; }
wait_until 10 "the position to be saved" saved ||
    fail "position saved as '$(setting maximiseFormX)','$(setting maximiseFormY)', expected ' 500',' 200'"
moved="${w}x${h}+$((x + 200))+$y"
at_moved_place() { [ "$(wl_extent)" = "$moved" ]; }
wait_until 10 "the planet at its new place" at_moved_place ||
    fail "planet drawn at $(wl_extent) after the drag, expected $moved"

# 4. A restart brings it back there.
stop "$PLANET_PID"
# Its protocol log shows whether hiding unmaps the layer surface; its menu is
# seen over AT-SPI.
start_session_bus
planet_on_wayland WAYLAND_DEBUG=1 NO_AT_BRIDGE=0 "$APP"
planet_log=$PLANET_LOG
wait_until 20 "the planet after the restart" at_moved_place ||
    fail "planet drawn at $(wl_extent) after a restart, expected $moved"

# 5. The right-click menu opens at the pointer, as a popup of the surface.
cx=$((x + 200 + w / 2)) cy=$((y + h / 2))
# open_menu: right-click at cx,cy; sets mw mh mx my to the menu's box.
open_menu() {
    cursor set "$cx" "$cy"
    wl_shot "$E2E_DIR/before_menu.png"
    click "$cx" "$cy" button3
    wait_until 10 "the context menu" menu_shown || fail "no menu popped up"
    read -r mw mh mx my < <(tr 'x+' '  ' <<<"$menu_box")
}
menu_shown() {
    wl_shot && menu_box=$("$CONVERT" "$E2E_DIR/before_menu.png" "$WL_SHOT" -compose difference \
        -composite -format '%@' info:) && [ "${menu_box%%x*}" -gt 50 ]
}
open_menu
keep_shot menu
[ "$mx" -ge $((cx - 2)) ] && [ "$mx" -le $((cx + 40)) ] && [ "$my" -ge $((cy - 2)) ] &&
    [ "$my" -le $((cy + 40)) ] || fail "menu at $menu_box, pointer at $cx,$cy"

# Close the menu without choosing.
click 1900 1060
wait_until 10 "the menu to close" wl_colour_is $((mx + mw / 2)) $((my + mh / 2)) "$BACKDROP" ||
    fail "the menu stayed open"

# 6. A normal window: a terminal that logs the mouse clicks it gets.
spawn foot.log foot -o "colors.background=$TERM_BG" -T target sh -c \
    'printf "\033[?1000h"; stty raw -echo; exec cat > "$1"' sh "$E2E_DIR/clicks.log"
wait_until 10 "the terminal" wl_colour_is 10 10 "$TERM_BG" || fail "no terminal window"
# "Keep on top": the planet over the window; its pixels take the click, its
# transparent corner passes the click to the window.
wait_until 10 "the planet over the window" wl_planet_at "$cx" "$cy" ||
    fail "Keep on top: the planet is under the window"
keep_shot on_top
# Clicks away from the planet first (within the columns the terminal's click
# reports can encode), until its shell has turned the reports on: it starts
# after the window shows.
clicks() { wc -c <"$E2E_DIR/clicks.log"; }
reports_clicks() {
    click 100 900
    sleep 0.2
    [ "$(clicks)" -gt 0 ]
}
wait_until 10 "the terminal to report a click" reports_clicks ||
    fail "the terminal reports no clicks"
before=$(clicks)
click "$cx" "$cy"
sleep 0.5
[ "$(clicks)" -eq "$before" ] || fail "a click on the planet reached the window below"
corner_x=$((x + 200 + 3)) corner_y=$((y + 3))
wl_colour_is "$corner_x" "$corner_y" "$TERM_BG" || fail "the planet's corner is not transparent"
click "$corner_x" "$corner_y"
wait_until 10 "the click below the corner" test "$(clicks)" -gt "$before" ||
    fail "a click on the transparent corner did not reach the window below"
# The input region follows a zoom: low in the disc, clear of the planet
# made smaller, a click reaches the window; back at its size, the planet's.
low_x=$cx low_y=$((cy + h * 85 / 200))
click "$cx" "$cy"
cursor set "$cx" "$cy"
ctrl_wheel -2
wait_until 10 "the planet to shrink" wl_colour_is "$low_x" "$low_y" "$TERM_BG" ||
    fail "Ctrl+wheel: the planet still covers $low_x,$low_y"
before=$(clicks)
click "$low_x" "$low_y"
wait_until 10 "the click beside the smaller planet" test "$(clicks)" -gt "$before" ||
    fail "a click where only the planet before the zoom was did not reach the window below"
click "$cx" "$cy"
cursor set "$cx" "$cy"
ctrl_wheel 2
wait_until 10 "the planet to grow back" wl_planet_at "$low_x" "$low_y" ||
    fail "Ctrl+wheel back: no planet at $low_x,$low_y"
before=$(clicks)
click "$low_x" "$low_y"
sleep 0.5
[ "$(clicks)" -eq "$before" ] || fail "a click on the planet grown back reached the window below"

# 7. "Hide Widget" unmaps the surface: its pixels go and a click there
#    reaches the window; "planet unhide" maps it again, taking its clicks again.
open_menu
wait_until 10 "the menu's Hide Widget item" choose_item "Hide Widget" ||
    fail "no menu item \"Hide Widget...\" over AT-SPI"
# The pointer, in the screenshots, away from the planet's place.
cursor set 1900 1060
wait_until 10 "widgetHidden=1" has_setting_line 'widgetHidden=1' || fail "Hide Widget did not hide"
wait_until 10 "the planet to disappear" wl_colour_is "$cx" "$cy" "$TERM_BG" ||
    fail "the hidden planet is still shown"
keep_shot hidden
layer_surfaces() { grep -c 'get_layer_surface(' "$planet_log"; }
unmapped() { grep -q 'zwlr_layer_surface_v1@[0-9]*\.destroy()' "$planet_log"; }
wait_until 10 "the layer surface to go" unmapped || fail "the hidden planet's surface stays mapped"
before=$(clicks)
click "$cx" "$cy"
wait_until 10 "the click where the planet was" test "$(clicks)" -gt "$before" ||
    fail "a click where the hidden planet was did not reach the window below"
spawn unhide.log "$APP" unhide
unhider=$SPAWNED
wait_until 30 "the unhide copy to end" gone "$unhider" || fail "the unhide copy keeps running"
cursor set 1900 1060
wait_until 20 "the planet to come back" wl_planet_at "$cx" "$cy" || fail "the planet stayed hidden"
[ "$(layer_surfaces)" -eq 2 ] || fail "$(layer_surfaces) layer surfaces made, expected 2"
before=$(clicks)
click "$cx" "$cy"
sleep 0.5
[ "$(clicks)" -eq "$before" ] || fail "a click on the revealed planet reached the window below"
stop "$PLANET_PID"

# "Keep below all other windows" and "Normal": the bottom layer, under the
# window; on an empty workspace the same surface shows (it is there, and
# sticky), and back on the window's workspace it is under it again. The
# cursor is parked away: grim shows it.
cursor set 1900 1060
for level in 0 1; do
    settings maximiseFormX=500 maximiseFormY=200 windowLevel=$level
    planet_on_wayland "$APP"
    as_user swaymsg workspace 2 >/dev/null || fail "swaymsg workspace 2"
    wait_until 20 "the planet on an empty workspace" wl_planet_at "$cx" "$cy" ||
        fail "windowLevel=$level: no planet on an empty workspace"
    keep_shot "alone_$level"
    as_user swaymsg workspace 1 >/dev/null || fail "swaymsg workspace 1"
    wait_until 10 "the window over the planet" wl_colour_is "$cx" "$cy" "$TERM_BG" ||
        fail "windowLevel=$level: the planet shows over the window"
    keep_shot "below_$level"
    stop "$PLANET_PID"
done

# The planet's tooltip: a surface of its own below the pointer resting on
# the planet, gone when the pointer leaves.
as_user swaymsg workspace 2 >/dev/null || fail "swaymsg workspace 2"
write_settings firstTimeRun=false gaugeSize=50 maximiseFormX=500 maximiseFormY=200 windowLevel=2 \
    enableTooltips=1
hand_over
planet_on_wayland "$APP"
wait_until 20 "the planet" wl_planet_at "$cx" "$cy" || fail "no planet for its tooltip"
# below_pointer: the box of what changed in 300 x 40 px under the pointer.
wl_shot "$E2E_DIR/plain.png"
below_pointer() {
    wl_shot && "$CONVERT" "$E2E_DIR/plain.png" "$WL_SHOT" -crop "300x40+$((cx - 150))+$((cy + 24))" \
        +repage -compose difference -composite -format '%@' info: 2>/dev/null
}
tip_shown() { [ "$(below_pointer | cut -dx -f1)" -gt 100 ]; }
cursor set "$cx" "$cy"
device_move 1 1
wait_until 10 "the planet's tooltip" tip_shown || fail "no tooltip below the pointer on the planet"
keep_shot tooltip
cursor set 1900 1060
device_move 1 1
tip_gone() { wl_shot && "$CONVERT" "$E2E_DIR/plain.png" "$WL_SHOT" -crop 1800x1000+0+0 +repage \
    -compose difference -composite -format '%@' info: 2>/dev/null | grep -q '^0x0'; }
wait_until 10 "the tooltip to go" tip_gone || fail "the tooltip stays after the pointer left"
stop "$PLANET_PID"

echo "PASS"
