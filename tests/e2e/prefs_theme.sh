#!/bin/bash
# The preferences window's colour schemes: a saved "dark" scheme paints the
# classic grey, "Light Theme Enable" from the window's menu switches to the
# light shade at once and saves it; under a high-contrast GTK theme "Auto
# Theme Selection" picks the classic grey.
# THEME_SHOTS=DIR keeps screenshots of both schemes there.
E2E_READ_BOXES=1
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

# The window's own background: the left margin beside the tab row.
background_is() {
    read -r x y width height <<<"$(geometry "$w")"
    screenshot || return 1
    [ "$(pixel "$SHOT" $((x + 5)) $((y + 40)))" = "$1" ]
}
keep_shot() { window_shot "${THEME_SHOTS:-}" "$1"; }
# theme_item N: the Nth entry of "Theme Colours" (1 Light, 2 Dark, 3 Auto),
# chosen with the keyboard from the menu of a right-click on the panel.
theme_item() {
    read -r x y width height <<<"$(geometry "$w")"
    open_menu $((x + 300)) $((y + 150))
    # About, Coffee, Support, Theme Colours (separators are skipped).
    xdotool key Down Down Down Down Right
    sleep 0.3
    local i
    for i in $(seq 2 "$1"); do xdotool key Down; done
    xdotool key Return
}

# A first start opens the window; the saved scheme is "dark".
write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 skinTheme=dark
start_planet
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window on a first start"
w=$(prefs_window)
wait_until 10 "the dark shade" background_is D4D0C7 ||
    fail "background $(pixel "$SHOT" $((x + 5)) $((y + 40))) with skinTheme=dark"
keep_shot dark

theme_item 1
wait_until 10 "the light shade" background_is F0F0F0 ||
    fail "background $(pixel "$SHOT" $((x + 5)) $((y + 40))) after Light Theme Enable"
wait_until 10 "skinTheme=light" has_setting_line 'skinTheme=light' ||
    fail "skinTheme is '$(setting skinTheme)' after Light Theme Enable"
keep_shot light
kill "$PLANET_PID"
wait "$PLANET_PID" 2>/dev/null

# A high-contrast desktop: automatic selection shows the classic grey.
write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 skinTheme=light
GTK_THEME=HighContrast start_planet
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window on a first start"
w=$(prefs_window)
wait_until 10 "the light shade" background_is F0F0F0 || fail "skinTheme=light is not shown"
theme_item 3
# "Auto Theme Selection Enabled ..." waits for its OK.
message_box() { xdotool search --onlyvisible --name '^Kelvara$' >/dev/null 2>&1; }
wait_until 10 "the message box" message_box || fail "no message box"
box_says "Auto Theme Selection Enabled. If the o/s theme changes the utility should automatically skin the utility to suit the theme."
sleep 0.5
xdotool key Return
wait_until 10 "the classic grey" background_is D4D0C7 ||
    fail "background $(pixel "$SHOT" $((x + 5)) $((y + 40))) under a high-contrast theme"
wait_until 10 "skinTheme=dark" has_setting_line 'skinTheme=dark' ||
    fail "skinTheme is '$(setting skinTheme)' after the automatic choice"
echo PASS
