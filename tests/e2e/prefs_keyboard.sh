#!/bin/bash
# A keyboard-only user: the window opens with the focus on the first tab icon
# (General); Tab goes along the icons (Config., Fonts, Sounds), Space opens
# the Sounds tab, Tab goes on through the other
# icons to the panel's check box, Space toggles it, Alt+S saves and Escape
# closes the window. The planet opens its menu on the Menu key.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_openbox
start_backdrop

write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 enableSounds=1 \
    lastSelectedTab=general enableBalloonTooltips=0 enableTooltips=0
start_planet
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window on a first start"
w=$(prefs_window)
wait_until 10 "the window to have the focus" test "$(xdotool getwindowfocus)" = "$w" ||
    fail "the preferences window has no focus"
sleep 1
keys() {
    xdotool key --delay 120 "$@"
    sleep 0.3
}
keys Tab Tab Tab space
wait_until 10 "lastSelectedTab=sounds" has_setting_line 'lastSelectedTab=sounds' ||
    fail "Tab x3, Space did not open Sounds (lastSelectedTab=$(setting lastSelectedTab))"
# Position, Development, Window, About, then the panel's check box.
keys Tab Tab Tab Tab Tab space alt+s
wait_until 10 "enableSounds=0 saved" has_setting_line 'enableSounds=0' ||
    fail "the Sounds box was not toggled and saved (enableSounds=$(setting enableSounds))"
keys Escape
prefs_gone() { ! prefs_shown; }
wait_until 10 "the window to close" prefs_gone || fail "Escape did not close the window"
has_setting_line 'lastSelectedTab=sounds' || fail "lastSelectedTab is '$(setting lastSelectedTab)'"

# The planet, focused, opens its menu on the Menu key.
planet=$(planet_windows)
xdotool windowactivate --sync "$planet" 2>/dev/null || xdotool windowfocus --sync "$planet"
more_menus_than() { [ "$(menu_count)" -gt "$1" ]; }
before=$(menu_count)
xdotool key Menu
wait_until 10 "the menu from the Menu key" more_menus_than "$before" ||
    fail "the Menu key opened no menu"
xdotool key Escape
echo PASS
