#!/bin/bash
# The preferences window's Font button: the GTK font chooser opens preset to
# our face; OK with a larger size writes the four font keys at once (before
# any Save) and the window's text gets larger.
# FONT_SHOTS=DIR keeps screenshots of the dialog and of the panel before and after.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

font_dialog() { xdotool search --onlyvisible --name '^Font$' 2>/dev/null | head -1; }
dialog_shown() { [ -n "$(font_dialog)" ]; }
dialog_gone() { ! dialog_shown; }
keep_shot() {
    [ -n "${FONT_SHOTS:-}" ] || return 0
    mkdir -p "$FONT_SHOTS"
    import -window root "$FONT_SHOTS/$1.png"
}
# The height in pixels of the ink of the "Font Size :" caption (a box of
# 2445 x 225 twips at 300,2425 in the window at the default font). A larger
# font grows the boxes above it, so the caption may stand lower: the first
# band of ink rows from the box's top down is the caption's.
caption_ink_height() {
    read -r x y width height <<<"$(geometry "$w")"
    import -window root -crop "163x80+$((x + 20))+$((y + 162))" "$E2E_DIR/caption.png"
    "$CONVERT" "$E2E_DIR/caption.png" -colorspace gray -threshold 50% -compress none pbm:- |
        awk 'NR == 1 { next } NR == 2 { w = $1; next }
             { for (i = 1; i <= NF; i++) px[n++] = $i }
             END {
                 rows = n / w; bg = px[0]; band = 0
                 for (r = 0; r < rows; r++) {
                     ink = 0
                     for (c = 0; c < w; c++) if (px[r * w + c] != bg) { ink = 1; break }
                     if (ink) band++
                     else if (band) break
                 }
                 print band
             }'
}

write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 lastSelectedTab=fonts \
    prefsFont=arial prefsFontSize=8 prefsFontItalics=false prefsFontColour=0
start_planet
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window on a first start"
w=$(prefs_window)
sleep 1
before=$(caption_ink_height)
keep_shot before

# The Font button: the panel at 240,1150, its inner frame at +60,+270, the
# button at 6450,0 (1200 x 330 twips); 15 twips a pixel.
read -r x y width height <<<"$(geometry "$w")"
xdotool mousemove $((x + (240 + 60 + 6450 + 600) / 15)) $((y + (1150 + 270 + 165) / 15)) click 1
wait_until 10 "the font dialog" dialog_shown || fail "no font dialog"
d=$(font_dialog)
sleep 1
keep_shot dialog
# Search a face and take the first match; then 14 in the size box; Select.
xdotool type --delay 30 "DejaVu Serif"
sleep 0.5
xdotool key Down
sleep 0.3
read -r dx dy dw dh <<<"$(geometry "$d")"
xdotool mousemove $((dx + dw - 120)) $((dy + dh - 66)) click --repeat 3 1
xdotool type --delay 30 "14"
# Enter takes the size (and may already answer the dialog).
xdotool key Return
sleep 0.5
keep_shot dialog
dialog_gone || xdotool mousemove $((dx + dw - 49)) $((dy + dh - 25)) click 1
wait_until 10 "the dialog to close" dialog_gone || fail "the font dialog stayed open"

# The four keys at once, without Save.
wait_until 10 "prefsFontSize=14" has_setting_line 'prefsFontSize=14' ||
    fail "prefsFontSize is '$(setting prefsFontSize)' after OK"
font=$(setting prefsFont)
[ "${font#DejaVu Serif}" != "$font" ] || fail "prefsFont is '$font'"
has_setting_line 'prefsFontItalics=False' || fail "prefsFontItalics is '$(setting prefsFontItalics)'"
grep -qix 'prefsFontColour=0' "$SETTINGS" || fail "no prefsFontColour line"
sleep 1
after=$(caption_ink_height)
keep_shot after
# 8 pt to 14 pt: taller letters (the box clips them at 15 px).
[ "$after" -ge $((before + 3)) ] || fail "text not larger: ink $before px high before, $after after"
echo PASS
