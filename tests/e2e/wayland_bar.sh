#!/bin/bash
# With a panel that keeps space for itself (swaybar, a layer surface with an
# exclusive zone, at the top of each output), the planet's settings still
# hold desktop coordinates: its place counts from the corner of the output
# that holds it, at (1920, 0) of the desktop, not from the space the bar
# leaves nor from the desktop's corner. (The first output, which the
# placement clamps against, is the one right of a second output.)
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/lib_wayland.sh"
require_tools swaybar
start_sway

as_user swaymsg create_output >/dev/null || fail "swaymsg create_output"
as_user swaymsg output HEADLESS-1 position 1920 0 >/dev/null || fail "swaymsg output HEADLESS-1"
as_user swaymsg output HEADLESS-2 resolution 1920x1080 position 0 0 bg "#$BACKDROP" solid_color \
    >/dev/null || fail "swaymsg output HEADLESS-2"
# A bar of a plain colour, 40 px high, on every output (sway runs swaybar).
bar="bar bar-0 position top; bar bar-0 height 40; bar bar-0 workspace_buttons no"
bar+="; bar bar-0 colors background #00FFFF"
as_user swaymsg "$bar" >/dev/null || fail "swaymsg bar"
# bar_height X: the rows of the bar colour in the top 200 px at column X.
bar_height() {
    as_user grim "$WL_SHOT" &&
        "$CONVERT" "$WL_SHOT" -crop "1x200+$1+0" +repage -fill white -opaque '#00FFFF' \
            -fill black +opaque white -format '%[fx:round(mean*h)]' info: 2>/dev/null
}
bar_on() { [ "$(bar_height "$1")" = 40 ]; }
wait_until 20 "the bar on the first output" bar_on 2020 || fail "no bar on HEADLESS-1: $(bar_height 2020)"
wait_until 20 "the bar on the second output" bar_on 100 || fail "no bar on HEADLESS-2"
# The bar keeps its space: a window starts below it.
spawn foot.log foot -o "colors.background=00FF00" -T below cat
# (on whichever output sway opens it)
below_bar_at() { [ "$(pixel "$WL_SHOT" "$1" 60)" = 00FF00 ] && [ "$(pixel "$WL_SHOT" "$1" 20)" = 00FFFF ]; }
window_top() { as_user grim "$WL_SHOT" && { below_bar_at 100 || below_bar_at 2020; }; }
wait_until 10 "a window below the bar" window_top || fail "the bar keeps no space for itself"
as_user swaymsg '[title="below"] kill' >/dev/null

# extent_in X0 WIDTH: WxH+X+Y of what is neither the backdrop nor the bar in
# that band of the layout (the pointer parked in the bar).
extent_in() {
    cursor set 1000 5
    as_user grim "$WL_SHOT" &&
        "$CONVERT" "$WL_SHOT" -crop "${2}x1040+$1+40" -fill "#$BACKDROP" -opaque '#00FFFF' \
            -format '%@' info: 2>/dev/null
}
# The picture's corner is the form's corner plus PICTURE_OFFSET (lib.sh) and
# whatever the picture keeps transparent at its edge: the same on both
# outputs, learnt from the first place and checked against the second.
settings() {
    write_settings firstTimeRun=false gaugeSize=50 enableTooltips=0 windowLevel=2 "$@"
    hand_over
}
settings maximiseFormX=2220 maximiseFormY=200
planet_on_wayland "$APP"
shown_in() { [ "$(extent_in "$1" 1920 | cut -dx -f1)" -gt 50 ] 2>/dev/null; }
wait_until 20 "the planet on the first output" shown_in 1920 || fail "no planet on HEADLESS-1"
keep_shot bar_first
read -r w h x y < <(extent_in 1920 1920 | tr 'x+' '  ')
# The crop starts at (1920, 40).
x=$((x + 1920)) y=$((y + 40))
edge_x=$((x - 2220 - PICTURE_OFFSET_X)) edge_y=$((y - 200 - PICTURE_OFFSET_Y))
# A picture edge of a few pixels at most; a place counted from the bar's
# edge would be 40 px lower, one counted from the desktop's corner 1920 px
# further right (off the output).
[ "$edge_x" -ge 0 ] && [ "$edge_x" -le 4 ] && [ "$edge_y" -ge 0 ] && [ "$edge_y" -le 4 ] ||
    fail "planet saved at 2220,200 drawn from $x,$y (expected 2228..2232, 214..218)"
stop "$PLANET_PID"

# Near the top of the output: under the bar, still counted from the
# output's corner.
settings maximiseFormX=2500 maximiseFormY=20
planet_on_wayland "$APP"
wait_until 20 "the planet at its second place" shown_in 1920 || fail "no planet at 2500,20"
keep_shot bar_under
read -r w2 h2 x2 y2 < <(extent_in 1920 1920 | tr 'x+' '  ')
x2=$((x2 + 1920))
# Its top rows lie under the bar (drawn above or below it): the bottom
# edge decides.
bottom2=$((y2 + 40 + h2))
[ "$x2" -eq $((2500 + PICTURE_OFFSET_X + edge_x)) ] ||
    fail "planet saved at x 2500 drawn from x $x2, expected $((2500 + PICTURE_OFFSET_X + edge_x))"
[ "$bottom2" -eq $((20 + PICTURE_OFFSET_Y + edge_y + h)) ] ||
    fail "planet saved at y 20 ends at y $bottom2, expected $((20 + PICTURE_OFFSET_Y + edge_y + h))"
[ "$w2" -eq "$w" ] || fail "planet ${w2} px wide at its second place, ${w} at the first"
stop "$PLANET_PID"
echo "PASS"
