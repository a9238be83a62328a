#!/bin/bash
# The preferences window's controls on the real binder: the size slider moved
# with the keyboard resizes the planet at once and Save writes gaugeSize;
# "Hiding Widget *" hides the planet and writes widgetHidden=1 before any Save;
# the opacity slider changes the planet's pixels at once; Save writes the
# start-at-login entry, switched off with Hidden=true; the "..." picker takes a
# new name and Yes creates the empty file.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

# A first start opens the window at 100,100 px; the planet (570 px at 100 %)
# sits right of it.
write_settings maximiseFormX=1100 maximiseFormY=150 gaugeSize=30 formXPos=1500 formYPos=1500
start_planet
prefs_window() { xdotool search --onlyvisible --name '^Kelvara Preferences$' 2>/dev/null | head -1; }
prefs_shown() { [ -n "$(prefs_window)" ]; }
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window on a first start"
w=$(prefs_window)
read -r wx wy _ < <(xwininfo -id "$w" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} END {print x, y}')

# at TWIPS_X TWIPS_Y: screen pixels of a point of the window's client area.
at() { echo $((wx + $1 / 15)) $((wy + $2 / 15)); }
click_at() { xdotool mousemove $(at "$1" "$2") click 1; }
declare -A tab_left=([general]=240 [config]=1215 [development]=5490 [window]=6615)
click_tab() { click_at $((tab_left[$1] + 480)) 510; }
# Controls of a panel: panel 1150 down, its inner frame 270 further; the
# controls' column starts about 2400 twips in.
CONTROL_X=3400

# planet_width: the drawn width of the planet, right of the window.
planet_width() {
    screenshot "$E2E_DIR/planet.png" || return 1
    "$CONVERT" "$E2E_DIR/planet.png" -crop 1020x1080+900+0 +repage -format '%w %@' info: |
        awk '{split($2, a, /[x+]/); print (a[1] == "" ? 0 : a[1])}'
}
width_near() { local n; n=$(planet_width); [ "$n" -ge $(($1 - 4)) ] && [ "$n" -le $(($1 + 4)) ]; }
wait_for_planet 1185 235
width_near 171 || fail "planet $(planet_width) px wide at 30 %, not 171"

# Size: a click on the slider gives it the focus; End moves it to 220 %, which
# the planet shows at its largest zoom, 1.2.
click_tab config
sleep 0.5
click_at 5600 1645
xdotool key End
wait_until 10 "the planet at 684 px" width_near 684 || fail "planet $(planet_width) px after End"
[ "$(setting gaugeSize)" = 30 ] || fail "gaugeSize written before Save"
xdotool key alt+s
wait_until 10 "gaugeSize=220" has_setting_line gaugeSize=220 || fail "Save wrote gaugeSize=$(setting gaugeSize)"

# Back to a size that leaves the planet's middle clear of other windows.
click_at 5600 1645
xdotool key Home
wait_until 10 "the planet at 29 px" width_near 29 || fail "planet $(planet_width) px after Home"
xdotool key Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right \
    Right Right Right Right Right Right Right Right Right Right
wait_until 10 "the planet at 171 px" width_near 171 || fail "planet $(planet_width) px at 30 %"

# Hiding: the planet goes at once and the key is written without Save.
click_tab window
sleep 0.5
click_at "$CONTROL_X" $((1150 + 270 + 2310 + 150))
wait_until 10 "the planet hidden" backdrop_at 1185 235 || fail "Hiding Widget left the planet drawn"
has_setting_line widgetHidden=1 || fail "widgetHidden is '$(setting widgetHidden)' before Save"
click_at "$CONTROL_X" $((1150 + 270 + 2310 + 150))
wait_until 10 "the planet back" planet_drawn_at 1185 235 || fail "unticking left the planet hidden"
has_setting_line widgetHidden=0 || fail "widgetHidden is '$(setting widgetHidden)' after unticking"

# Opacity: Home is 20 %; the planet's pixels change without a Save.
screenshot "$E2E_DIR/opaque.png"
opaque=$(pixel "$E2E_DIR/opaque.png" 1185 235)
click_at 5600 $((1150 + 270 + 3930 + 225))
xdotool key Home
paler() { screenshot && [ "$(pixel "$SHOT" 1185 235)" != "$opaque" ] && ! is_backdrop "$SHOT" 1185 235; }
wait_until 10 "the planet paler" paler || fail "opacity slider left the planet at $opaque"
[ "$(setting opacity)" != 20 ] || fail "opacity written before Save"

# Start at login: ticked (the default) Save writes the entry, unticked keeps it hidden.
ENTRY=$XDG_CONFIG_HOME/autostart/planetWidget.desktop
entry_has() { [ -f "$ENTRY" ] && grep -qx -- "$1" "$ENTRY"; }
click_tab general
sleep 0.5
xdotool key alt+s
wait_until 10 "the autostart entry" entry_has Hidden=false || fail "no autostart entry after Save"
grep -qx "Exec=\"$(dirname "$PLANET")/planet\"" "$ENTRY" || fail "Exec is $(grep ^Exec "$ENTRY")"
click_at "$CONTROL_X" $((1150 + 270 + 1200 + 150))
wait_until 10 "startup=1 kept until Save" has_setting_line startup=1 || fail "startup changed early"
xdotool key alt+s
wait_until 10 "Hidden=true" entry_has Hidden=true || fail "the entry is not hidden after unticking"
has_setting_line startup=0 || fail "startup is '$(setting startup)' after unticking and Save"

# The picker: a dialog of its own title; a typed new name and Yes create the file.
click_tab development
sleep 0.5
click_at $((240 + 150 + 7440 + 200)) $((1150 + 270 + 1905 + 165))
picker() { xdotool search --onlyvisible --name '^Select a File Target$' 2>/dev/null | head -1; }
wait_until 10 "the file picker" test -n "$(picker)" || fail "no \"Select a File Target\" dialog"
NEW=$E2E_DIR/home/made\ by\ picker.txt
sleep 0.5
xdotool key ctrl+a type --delay 20 "$NEW"
xdotool key Return
question() { xdotool search --onlyvisible --name '^Kelvara$' 2>/dev/null | head -1; }
wait_until 10 "the create question" test -n "$(question)" || fail "no create question"
sleep 0.3
xdotool key alt+y
wait_until 10 "the new file" test -f "$NEW" || fail "Yes did not create $NEW"
[ ! -s "$NEW" ] || fail "the new file is not empty"
alive "$PLANET_PID" || fail "planet ended"
echo "PASS"
