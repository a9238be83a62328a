#!/bin/bash
# The preferences window in a larger font (Sans 12, Sans Italic 10): on every
# tab each label's text lies inside its box over AT-SPI (no line cut off, no
# word broken). TEXT_ROOM_SHOTS=DIR keeps a screenshot of every tab.
# lib.sh runs the script again in a session bus of its own with the
# accessibility bridge on.
E2E_READ_BOXES=1
. "$(dirname "$0")/lib.sh"
PYTHON=$E2E_PYTHON
start_xvfb
start_backdrop

WALK=$E2E_DIR/walk.txt
walked() {
    timeout 30 "$PYTHON" "$(dirname "$0")/atspi_text_room.py" "Kelvara Preferences" >"$WALK" \
        2>"$E2E_DIR/walk.log" && grep -q $'^tab\tAbout\t' "$WALK"
}
tab_at() { awk -F'\t' -v n="$1" '$1 == "tab" && $2 == n { print $3, $4 }' "$WALK"; }

for font in "12 false" "10 true"; do
    read -r size italic <<<"$font"
    write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 enableBalloonTooltips=0 \
        enableTooltips=0 prefsFont=Sans prefsFontSize="$size" prefsFontItalics="$italic"
    start_planet
    wait_until 20 "the preferences window" prefs_shown || fail "no preferences window"
    wait_until 60 "the window over AT-SPI" walked || fail "the window is not exposed over AT-SPI"
    checked=0
    for tab in General Config. Fonts Sounds Position Development Window About; do
        read -r cx cy <<<"$(tab_at "$tab")"
        [ -n "$cx" ] || fail "no tab button $tab"
        xdotool mousemove "$cx" "$cy" click 1
        sleep 1
        wait_until 20 "the $tab panel" walked || fail "the $tab panel is not exposed"
        w=$(prefs_window)
        window_shot "${TEXT_ROOM_SHOTS:-}" "sans-$size-$italic-${tab%.}"
        if grep -q '^cut' "$WALK"; then
            fail "Sans $size (italic $italic), $tab: text outside its box: $(grep '^cut' "$WALK" | tr '\t\n' ' |')"
        fi
        checked=$((checked + $(grep -c '^ok' "$WALK")))
    done
    [ "$checked" -gt 100 ] || fail "only $checked labels checked at Sans $size"
    echo "Sans $size italic $italic: $checked labels inside their boxes on 8 tabs"
    kill "$PLANET_PID"
    wait_until 10 "the program to end" gone "$PLANET_PID" || fail "the program did not end"
done
echo "PASS"
