#!/bin/bash
# The preferences window: a first start opens it beside the planet; a tab icon
# switches the panel and the height and writes lastSelectedTab; a move is
# saved within 12 s; Alt+C closes it and "Widget Preferences" brings it back
# at the same place; a right-click on a panel opens the window's menu, whose
# "Close Preferences" closes it; F5 and quitting save its position.
# PREFS_SHOTS=DIR keeps a screenshot of every tab there.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

# 15 twips a pixel. formXPos 0 with the planet near the right edge: the window
# opens 200 twips left of the planet: (1500 * 15 - (9090 + 200)) / 15 = 880.67 px.
# Balloons and tooltips are windows too: off here, so the counts below see only menus.
write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 formXPos=0 formYPos=1500 \
    enableBalloonTooltips=0 enableTooltips=0
start_planet
prefs_window() { xdotool search --onlyvisible --name '^Kelvara Preferences$' 2>/dev/null | head -1; }
prefs_shown() { [ -n "$(prefs_window)" ]; }
prefs_gone() { ! prefs_shown; }
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window on a first start"
w=$(prefs_window)
# geometry WINDOW: "X Y WIDTH HEIGHT" of the client area.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {wd=$NF} /Height:/ {h=$NF} END {print x, y, wd, h}'
}
read -r x y width height <<<"$(geometry "$w")"
[ "$x" -ge 880 ] && [ "$x" -le 881 ] && [ "$y" -eq 100 ] ||
    fail "opened at $x,$y, not beside the planet at 881,100"
[ "$width" -eq 606 ] || fail "width $width, not 9090 twips"
# lastSelectedTab is "general" at a first start: 1150 + 3422 + 150 + 360 + 200 twips.
[ "$height" -eq 352 ] || fail "height $height on General"
wait_until 10 "firstTimeRun=false" has_setting_line 'firstTimeRun=false' || fail "first run not ended"

# tab_icon NAME: the middle of a tab's icon in screen pixels.
declare -A tab_left=([general]=240 [config]=1215 [fonts]=2280 [sounds]=3315 [position]=4410
    [development]=5490 [window]=6615 [about]=7695)
declare -A panel_height=([general]=3422 [config]=4852 [fonts]=3615 [sounds]=1965 [position]=7440
    [development]=6663 [window]=6300 [about]=8580)
click_tab() {
    local tx=$(((tab_left[$1] + 480) / 15)) ty=$(((-15 + 225 + 300) / 15))
    read -r x y width height <<<"$(geometry "$w")"
    xdotool mousemove $((x + tx)) $((y + ty)) click 1
}
# reopen_at X Y: the planet menu's "Widget Preferences" (second entry) shows the
# window again, at X,Y.
reopen_at() {
    open_menu 1650 356
    xdotool key Down Down Return
    wait_until 10 "the window back" prefs_shown || fail "Widget Preferences opened nothing"
    w=$(prefs_window)
    read -r x y width height <<<"$(geometry "$w")"
    [ "$x" -eq "$1" ] && [ "$y" -eq "$2" ] || fail "reopened at $x,$y, not at $1,$2"
}
tab_height() { echo $(((1150 + panel_height[$1] + 150 + 360 + 200) / 15)); }
has_height() { read -r _ _ _ height <<<"$(geometry "$w")"; [ "$height" -eq "$1" ]; }

for tab in config fonts sounds position development window about general; do
    click_tab "$tab"
    wait_until 10 "lastSelectedTab=$tab" has_setting_line "lastSelectedTab=$tab" ||
        fail "lastSelectedTab is '$(setting lastSelectedTab)' after clicking $tab"
    wait_until 10 "the $tab height" has_height "$(tab_height "$tab")" ||
        fail "height $height on $tab, expected $(tab_height "$tab")"
    if [ -n "${PREFS_SHOTS:-}" ]; then
        mkdir -p "$PREFS_SHOTS"
        sleep 0.3
        read -r x y width height <<<"$(geometry "$w")"
        import -window root -crop "${width}x${height}+$x+$y" "$PREFS_SHOTS/$tab.png"
    fi
done

# A move is saved by the 10 s position timer, in twips without a blank. (A
# person takes a moment between a tab click and a drag.)
sleep 1
xdotool windowmove "$w" 400 300
wait_until 12 "formXPos=6000" has_setting_line 'formXPos=6000' ||
    fail "formXPos is '$(setting formXPos)' after the move; window at $(geometry "$w")"
has_setting_line 'formYPos=4500' || fail "formYPos is '$(setting formYPos)'"

# A right-click on a panel opens the window's own menu; on the Position panel
# only its inner frame does.
click_tab position
wait_until 10 "the Position panel" has_height "$(tab_height position)" || fail "no Position panel"
read -r x y width height <<<"$(geometry "$w")"
xdotool mousemove $((x + 17)) $((y + 225)) click 3
sleep 1
no_menu || fail "a right-click beside the inner Position frame opened a menu"
# An empty spot of the inner frame, right of "Widget Position by Percent:".
open_menu $((x + 453)) $((y + 225))
# Its last entry, "Close Preferences", closes the window.
xdotool key Up Return
wait_until 10 "Close Preferences" prefs_gone || fail "Close Preferences left the window open"
alive "$PLANET_PID" || fail "planet ended on Close Preferences"
reopen_at 400 300

# Alt+C is "&Close".
read -r x y width height <<<"$(geometry "$w")"
xdotool mousemove $((x + 300)) $((y + 200)) key alt+c
wait_until 10 "the window to close" prefs_gone || fail "Alt+C left the window open"
alive "$PLANET_PID" || fail "planet ended on Alt+C"

reopen_at 400 300

# F5 on the planet reloads: the open window is closed first and its position
# saved (before the 10 s timer could), and the reload loads it hidden.
sleep 1
xdotool windowmove "$w" 420 300
sleep 0.5
# The shown window took the keyboard; give it back to the planet.
xdotool windowfocus --sync "$(planet_windows)" mousemove 1650 356 key F5
wait_until 10 "the window closed by the reload" prefs_gone || fail "the window survived F5"
wait_until 10 "formXPos=6300" has_setting_line 'formXPos=6300' ||
    fail "formXPos is '$(setting formXPos)' after F5"
alive "$PLANET_PID" || fail "planet ended on F5"

# Quitting with the window open saves its position too.
# The reloaded window opens where the reload saved it.
wait_for_planet 1650 356
reopen_at 420 300
sleep 1
xdotool windowmove "$w" 440 300
sleep 0.5
open_menu 1650 356
xdotool key Up Return
wait_until 10 "planet to end" gone "$PLANET_PID" || fail "Close Widget did not end the program"
has_setting_line 'formXPos=6600' || fail "formXPos is '$(setting formXPos)' after quitting"
echo "PASS"
