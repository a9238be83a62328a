#!/bin/bash
# The About tab's text wraps before the frame that covers its scroll bar: no
# line runs on under the cover, whether the cover shows or not.
# With "wm" it runs under openbox.
. "$(dirname "$0")/lib.sh"
start_xvfb
[ "${1:-}" = wm ] && start_openbox
start_backdrop

write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 lastSelectedTab=about \
    enableBalloonTooltips=0 enableTooltips=0
start_planet
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window on a first start"
w=$(prefs_window)
sleep 1
read -r x y width height <<<"$(geometry "$w")"
# 15 twips a pixel. The panel is at (240, 1150); in it the text box spans
# 240 to 8400 across from 2100 down, the cover 7980 to 8400 from 2115 down.
text_left=$((x + (240 + 240) / 15)) text_top=$((y + (1150 + 2100) / 15))
cover_left=$((x + (240 + 7980) / 15)) box_right=$((x + (240 + 8400) / 15))
rows=400

# darkest FILE X Y W H: the darkest grey (0 black .. 1 white) in the rectangle.
darkest() { "$CONVERT" "$1" -crop "$4x$5+$2+$3" -colorspace Gray -format '%[fx:minima]' info:; }
is_light() { awk -v v="$1" 'BEGIN { exit !(v > 0.55) }'; }
is_dark() { awk -v v="$1" 'BEGIN { exit !(v < 0.3) }'; }

# The pointer on the text box takes the cover away: the scroll bar shows.
xdotool mousemove $((text_left + 100)) $((text_top + 100))
sleep 0.5
screenshot "$E2E_DIR/uncovered.png"
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_DIR/uncovered.png" "$E2E_SHOTS/about-tab-uncovered.png"
is_dark "$(darkest "$E2E_DIR/uncovered.png" $((text_left + 4)) $((text_top + 4)) 200 $rows)" ||
    fail "no text in the About text box"
# Between the cover's left edge and the scroll bar (6 px of it here) no text.
v=$(darkest "$E2E_DIR/uncovered.png" "$cover_left" $((text_top + 4)) 6 $rows)
is_light "$v" || fail "text runs under the scroll-bar cover (darkest $v)"

# On the panel's caption row the cover comes back over the scroll bar.
xdotool mousemove $((x + 300)) $((y + (1150 + 200) / 15)) sleep 0.2 mousemove $((x + 304)) $((y + 92))
sleep 0.5
screenshot "$E2E_DIR/covered.png"
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_DIR/covered.png" "$E2E_SHOTS/about-tab-covered.png"
v=$(darkest "$E2E_DIR/covered.png" "$cover_left" $((text_top + 4)) $((box_right - cover_left)) $rows)
is_light "$v" || fail "the cover does not hide the scroll bar (darkest $v)"
# Over the cover it goes away, and the pointer may then use the scroll bar
# under it: resting there keeps the bar shown.
xdotool mousemove $((box_right - 14)) $((text_top + 60)) sleep 0.2 mousemove $((box_right - 4)) $((text_top + 62)) \
    sleep 0.2 mousemove $((box_right - 3)) $((text_top + 64))
sleep 0.5
screenshot "$E2E_DIR/on-bar.png"
v=$(darkest "$E2E_DIR/on-bar.png" $((box_right - 8)) $((text_top + 4)) 8 $rows)
awk -v v="$v" 'BEGIN { exit !(v < 0.6) }' || fail "the cover came back over the scroll bar (darkest $v)"
alive "$PLANET_PID" || fail "the planet ended"
echo "PASS"
