#!/bin/bash
# planet.exe under Wine: the right-click menu opens, "Widget Preferences"
# shows the preferences window built of native Windows controls, Save writes
# the 30 keys in their order, and the start-at-login box writes the Run value
# on Save and takes it away when unticked.
# [openbox]: under a window manager instead of bare X.
. "$(dirname "$0")/lib_wine.sh"
start_wine "${1:-}"
TITLE="Kelvara Preferences"
STARTUP="Run this widget at Windows Startup *"

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50 \
    enableBalloonTooltips=0 enableTooltips=0 startup=0
start_planet
wait_for_planet 450 356

# Windows' popup menus are windows of the class #32768.
menu_open() { wintree | grep -q $'^#32768\t.*\tv'; }
xdotool mousemove 450 356 click 3
wait_until 15 "the context menu" menu_open || fail "no menu popped up on a right-click"
# "Widget Preferences" is the menu's second entry.
xdotool key Down Down Return
wait_until 20 "the preferences window" prefs_shown || fail "Widget Preferences opened no window"

# The kinds of control the window is made of, as Windows reports them.
wintree "$TITLE" >"$E2E_DIR/controls.txt"
for class in Button ComboBox Edit msctls_trackbar32 Static; do
    grep -qi "^$class"$'\t' "$E2E_DIR/controls.txt" || fail "no native $class control in the preferences window"
done
grep -q $'^Button\t&Save\t.*\tve' "$E2E_DIR/controls.txt" || fail "no enabled &Save button"
if [ -n "${WIN_SHOTS:-}" ]; then
    w=$(prefs_window)
    sleep 0.5
    window_shot "$WIN_SHOTS" prefs
fi

# Save writes every key from the program's state, in this order, to a file
# emptied meanwhile; ticking start at login also writes the Run value.
keys=(enableTooltips enableBalloonTooltips showTaskbar gaugeSize scrollWheelDirection gaugeFunctions
    planetSelection aspectHidden widgetPosition widgetLandscape widgetPortrait prefsFont prefsFontSize
    prefsFontItalics prefsFontColour windowLevel preventDragging opacity widgetHidden hidingTime ignoreMouse
    startup enableSounds lastSelectedTab debug dblClickCommand openFile defaultEditor maximiseFormX
    maximiseFormY)
[ "$(run_value)" = absent ] || fail "a Run value before the box was ticked: $(run_value)"
[[ "$(control_flags "$TITLE" Button "$STARTUP")" != *c* ]] || fail "start at login ticked with startup=0"
write_settings firstTimeRun=false
click_control "$TITLE" Button "$STARTUP"
wait_until 10 "the box ticked" eval '[[ "$(control_flags "$TITLE" Button "$STARTUP")" == *c* ]]' ||
    fail "a click did not tick \"$STARTUP\""
click_control "$TITLE" Button "&Save"
saved_keys() {
    [ -f "$SETTINGS" ] || return 1
    local key
    for key in "${keys[@]}"; do grep -q "^$key=" "$SETTINGS" || return 1; done
}
wait_until 15 "the keys saved" saved_keys || fail "Save did not write every key"
written=$(sed -n 's/^\([A-Za-z]*\)=.*/\1/p' "$SETTINGS" | grep -xF -f <(printf '%s\n' "${keys[@]}") | tr '\n' ' ')
[ "$written" = "${keys[*]} " ] || fail "keys written in the order: $written"
has_setting_line startup=1 || fail "startup is '$(setting startup)' after ticking the box"
has_setting_line gaugeSize=50 || fail "gaugeSize is '$(setting gaugeSize)', not the program's 50"

# The value runs this planet.exe: a quoted full path.
expected="\"$(winepath -w "$PLANET_EXE" 2>/dev/null | tr -d '\r')\""
[ "$(run_value)" = "$expected" ] || fail "Run value $(run_value), expected $expected"

# Unticked and saved: nothing starts at login any more.
click_control "$TITLE" Button "$STARTUP"
wait_until 10 "the box unticked" eval '[[ "$(control_flags "$TITLE" Button "$STARTUP")" != *c* ]]' ||
    fail "a click did not untick \"$STARTUP\""
click_control "$TITLE" Button "&Save"
wait_until 15 "startup=0" has_setting_line startup=0 || fail "startup is '$(setting startup)' after unticking"
value=$(run_value)
[ "$value" = absent ] || [ -z "$value" ] || fail "the Run value still starts the program: $value"
echo PASS
