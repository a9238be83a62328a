#!/bin/bash
# The preferences window's size: in fixed mode a wider size snaps back to
# 9090 twips; with "Enable Corner Resize" ticked a taller window becomes
# proportionally wider and its controls and tab icons grow.
# RESIZE_SHOTS=DIR keeps screenshots of the window before and after.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

has_width() { read -r _ _ width _ <<<"$(geometry "$w")"; [ "$width" -ge "$1" ] && [ "$width" -le "$2" ]; }
keep_shot() { window_shot "${RESIZE_SHOTS:-}" "$1"; }
# The width in pixels of the General tab's icon as drawn (its ink against
# the window's grey).
icon_width() {
    read -r x y width height <<<"$(geometry "$w")"
    import -window root -crop "$((width / 8))x$((height / 10))+$x+$y" "$E2E_DIR/icon.png"
    "$CONVERT" "$E2E_DIR/icon.png" -fuzz 20% -fill white -opaque '#D4D0C7' -colorspace gray \
        -threshold 60% -negate -format '%@' info: | sed 's/x.*//'
}
# A resize request on bare X, applied as asked; the window must undo what
# it does not accept.
user_resize() {
    xdotool windowsize "$w" "$1" "$2"
}

# 1150 + 8580 + 150 + 360 + 200 twips on the About tab.
write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 lastSelectedTab=about skinTheme=dark
start_planet
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window on a first start"
w=$(prefs_window)
wait_until 10 "the fixed width" has_width 606 606 || fail "width $width, not 9090 twips"
sleep 1
keep_shot fixed

# Fixed mode: a wider window snaps back.
user_resize 800 696
sleep 0.5
wait_until 10 "the width to snap back" has_width 606 606 || fail "width $width after a resize in fixed mode"
sleep 1
before=$(icon_width)

# "Enable Corner Resize": left 1680, top 1150 + 8580 + 150 twips, 360 high.
read -r x y width height <<<"$(geometry "$w")"
xdotool mousemove $((x + 118)) $((y + 670)) click 1
sleep 1
# Taller: 13266 twips = 884 px; the width follows the proportion, 10908 twips.
user_resize 606 884
wait_until 10 "the proportional width" has_width 726 728 ||
    fail "width $width after a taller corner resize, expected 727"
sleep 1
after=$(icon_width)
keep_shot corner
[ "$after" -ge $((before * 115 / 100)) ] || fail "icons did not grow: $before px wide before, $after after"
echo PASS
