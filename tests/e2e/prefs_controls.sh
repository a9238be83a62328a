#!/bin/bash
# The preferences window's controls on the real binder: the size slider moved
# with the keyboard resizes the planet at once and Save writes gaugeSize;
# "Hiding Widget *" hides the planet and writes widgetHidden=1 before any Save;
# the opacity slider changes the planet's pixels at once; Save writes the
# start-at-login entry, switched off with Hidden=true; the "..." picker takes a
# new name and Yes creates the empty file. "wm [composited]": under openbox.
E2E_READ_BOXES=1
. "$(dirname "$0")/lib.sh"
start_xvfb
[ "${1:-}" = wm ] && start_openbox "${2:-}"
start_backdrop

# A first start opens the window at 100,100 px on the tab last shown; the
# planet (570 px at 100 %) sits right of it.
write_settings maximiseFormX=1100 maximiseFormY=150 gaugeSize=30 formXPos=1500 formYPos=1500
prefs_window() { xdotool search --onlyvisible --name '^Kelvara Preferences$' 2>/dev/null | head -1; }
prefs_shown() { [ -n "$(prefs_window)" ]; }
# open_on TAB: (re)starts the planet as a first start, showing TAB.
open_on() {
    if [ -n "${PLANET_PID:-}" ]; then
        kill "$PLANET_PID"
        wait "$PLANET_PID" 2>/dev/null
    fi
    sed -i -e '/^firstTimeRun=/d' -e '/^lastSelectedTab=/d' "$SETTINGS"
    echo "lastSelectedTab=$1" >>"$SETTINGS"
    start_planet
    wait_until 20 "the preferences window" prefs_shown || fail "no preferences window on $1"
    w=$(prefs_window)
    read -r wx wy _ < <(xwininfo -id "$w" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} END {print x, y}')
    wait_for_planet 1185 235
    # The click that gives the window the focus.
    xdotool mousemove $((wx + 300)) $((wy + 5)) click 1
}

# at TWIPS_X TWIPS_Y: screen pixels of a point of the window's client area.
at() { echo $((wx + $1 / 15)) $((wy + $2 / 15)); }
click_at() { xdotool mousemove $(at "$1" "$2") click 1; }
# Controls of a panel: panel 1150 down, its inner frame 270 further; the
# controls' column starts about 2500 twips in.
CONTROL_X=3400

# planet_width: the drawn width of the planet, right of the window.
planet_width() {
    screenshot "$E2E_DIR/planet.png" || return 1
    "$CONVERT" "$E2E_DIR/planet.png" -crop 1020x1080+900+0 +repage -format '%w %@' info: |
        awk '{split($2, a, /[x+]/); print (a[1] == "" ? 0 : a[1])}'
}
open_on config
w30=$(planet_width)
[ "$w30" -gt 150 ] && [ "$w30" -lt 180 ] || fail "planet $w30 px wide at 30 %"
# width_near N: the drawn width is N px, give or take 2 %.
width_near() { local n; n=$(planet_width); [ $((n * 50)) -ge $(($1 * 49)) ] && [ $((n * 50)) -le $(($1 * 51)) ]; }

# Size: a click on the slider gives it the focus; End moves it to 220 %, which
# the planet shows at its largest zoom, 1.2, four times its size at 30 %.
click_at 5600 1645
xdotool key End
wait_until 10 "the planet 4 times as wide" width_near $((w30 * 4)) || fail "planet $(planet_width) px after End"
[ "$(setting gaugeSize)" = 30 ] || fail "gaugeSize written before Save"
xdotool key alt+s
wait_until 10 "gaugeSize=220" has_setting_line gaugeSize=220 || fail "Save wrote gaugeSize=$(setting gaugeSize)"
sed -i 's/^gaugeSize=.*/gaugeSize=30/' "$SETTINGS"

# Hiding: the planet goes at once and the key is written without Save.
open_on window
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
open_on general
xdotool key alt+s
wait_until 10 "the autostart entry" entry_has Hidden=false || fail "no autostart entry after Save"
grep -qx "Exec=\"$(dirname "$PLANET")/planet\"" "$ENTRY" || fail "Exec is $(grep ^Exec "$ENTRY")"
wait_until 10 "the settings saved" has_setting_line startup=1 || fail "Save wrote no startup=1"
sleep 0.5
click_at "$CONTROL_X" $((1150 + 270 + 1200 + 150))
sleep 0.5
xdotool key alt+s
wait_until 10 "Hidden=true" entry_has Hidden=true || fail "the entry is not hidden after unticking"
has_setting_line startup=0 || fail "startup is '$(setting startup)' after unticking and Save"

# The picker: a dialog of its own title; a typed new name and Yes create the file.
open_on development
sleep 0.5
click_at $((240 + 150 + 7440 + 200)) $((1150 + 270 + 1905 + 165))
picker_shown() { xdotool search --onlyvisible --name '^Select a File Target$' >/dev/null 2>&1; }
wait_until 20 "the file picker" picker_shown || fail "no \"Select a File Target\" dialog"
NEW=$E2E_DIR/home/made\ by\ picker.txt
sleep 0.5
# A modal dialog holds off SIGTERM: a failure from here on ends the planet hard.
trap 'kill -9 "$PLANET_PID" 2>/dev/null; cleanup' EXIT
xdotool key ctrl+a type --delay 20 "$NEW"
sleep 0.5
# client NAME: "X Y WIDTH HEIGHT" of the visible window of that title.
client() {
    xwininfo -id "$(xdotool search --onlyvisible --name "^$1\$" | head -1)" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
            /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
# "Open" sits at the bottom right of the dialog.
read -r X Y WIDTH HEIGHT < <(client "Select a File Target")
xdotool mousemove $((X + WIDTH - 50)) $((Y + HEIGHT - 24)) click 1
question_shown() { xdotool search --onlyvisible --name '^Kelvara$' >/dev/null 2>&1; }
wait_until 10 "the create question" question_shown || fail "no create question"
box_says "The file doesn't currently exist, do you want me to create the chosen file,    -  are you sure?"
# "Yes" is the right half of the button row at the bottom of the box.
read -r X Y WIDTH HEIGHT < <(client Kelvara)
xdotool mousemove $((X + WIDTH * 3 / 4)) $((Y + HEIGHT - 10)) click 1
wait_until 10 "the new file" test -f "$NEW" || fail "Yes did not create $NEW"
[ ! -s "$NEW" ] || fail "the new file is not empty"
alive "$PLANET_PID" || fail "planet ended"
echo "PASS"
