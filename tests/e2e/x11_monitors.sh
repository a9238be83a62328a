#!/bin/bash
# Two monitors on X11: a planet dragged onto the second one is there again
# after a restart; unplugging that monitor shows it on the first one without
# a write to the settings file; plugging it back returns it to its place.
# Xvfb cannot give GDK a second monitor (see the architecture notes): Xorg
# with the dummy driver has RandR outputs DUMMY0..3 that xrandr switches on
# and off as a monitor is plugged and unplugged. E2E_SHOTS=DIR keeps the
# screenshots.
. "$(dirname "$0")/lib.sh"
require_tools Xorg xrandr cmp
[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] ||
    { echo "FAIL: the Xorg dummy driver is not installed (scripts/deps.sh installs it)" >&2; exit 1; }

start_xorg() {
    cat >"$E2E_DIR/xorg.conf" <<CONF
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
  Option "PciForceNone" "true"
EndSection
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam 65536
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
  Modeline "1920x1080" 173.00 1920 2048 2248 2576 1080 1083 1088 1120 -hsync +vsync
  Modeline "1280x1024" 109.00 1280 1368 1496 1712 1024 1027 1034 1063 -hsync +vsync
EndSection
Section "Screen"
  Identifier "screen"
  Device "card"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1920x1080" "1280x1024"
    Virtual 3200 1080
  EndSubSection
EndSection
CONF
    local attempt n
    for attempt in $(seq 20); do
        n=$((200 + RANDOM % 30000))
        free_display "$n" || continue
        Xorg ":$n" -config "$E2E_DIR/xorg.conf" -configdir "$E2E_DIR" -noreset -nolisten tcp \
            -logfile "$E2E_DIR/xorg.log" >"$E2E_DIR/xorg.out" 2>&1 &
        E2E_XVFB_PID=$!
        export DISPLAY=:$n
        wait_until 15 "Xorg on :$n" xdotool getdisplaygeometry >/dev/null 2>&1 &&
            alive "$E2E_XVFB_PID" && return 0
        kill "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
        E2E_XVFB_PID=""
    done
    fail "no Xorg server could be started"
}
fail_details() { xrandr --listmonitors; }

# plug / unplug the second monitor, right of the first.
plug() { xrandr --output DUMMY1 --mode 1280x1024 --pos 1920x0 || fail "xrandr could not plug DUMMY1"; }
unplug() { xrandr --output DUMMY1 --off || fail "xrandr could not unplug DUMMY1"; }
monitors() { xrandr --listmonitors | sed -n 's/^Monitors: //p'; }
monitor_count_is() { [ "$(monitors)" = "$1" ]; }
shot() { [ -n "${E2E_SHOTS:-}" ] && { mkdir -p "$E2E_SHOTS"; import -window root "$E2E_SHOTS/$1.png"; }; return 0; }

start_xorg
# The config's modes are the first output's; the second one is given its own.
xrandr --addmode DUMMY1 1280x1024 || fail "xrandr could not give DUMMY1 its mode"
xrandr --output DUMMY0 --mode 1920x1080 --pos 0x0 --primary || fail "no DUMMY0 output"
plug
wait_until 10 "two monitors" monitor_count_is 2 || fail "monitors: $(monitors)"
"$CLICK_TARGET" 3200x1080+0+0 "$BACKDROP" lower >"$E2E_DIR/backdrop.out" 2>&1 &
E2E_PIDS+=($!)
wait_until 10 "the backdrop window" grep -qs '^ready' "$E2E_DIR/backdrop.out" || fail "no backdrop"

# At gaugeSize 50 the picture's middle is 150 px right of and 156 px below the form's corner.
write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356

# A drag of 2200 px right and 300 down, in steps a hand would make.
steps=()
for i in $(seq 1 55); do steps+=(mousemove $((450 + i * 40)) $((356 + i * 300 / 55)) sleep 0.01); done
xdotool mousemove 450 356 mousedown 1 "${steps[@]}" mouseup 1
on_second() { has_setting_line 'maximiseFormX= 2500' && has_setting_line 'maximiseFormY= 500' &&
    has_setting_line 'maximiseFormMonitor=DUMMY1'; }
wait_until 10 "the place on the second monitor saved" on_second ||
    fail "saved '$(setting maximiseFormX)','$(setting maximiseFormY)' on '$(setting maximiseFormMonitor)'"

kill "$PLANET_PID"
wait "$PLANET_PID" 2>/dev/null
start_planet
wait_for_planet 2650 656
[ "$(form_position)" = "2500,500" ] || fail "after a restart the form is at $(form_position)"
shot 1-second-monitor
# The hidden preferences window writes its place once, 10 s after the start.
has_prefs_place() { [ -n "$(setting formXPos)" ]; }
wait_until 15 "the preferences window's first write" has_prefs_place || fail "formXPos never written"
cp "$SETTINGS" "$E2E_DIR/saved.ini"

# Unplugged: in view on the first monitor, 150 px from its right edge.
unplug
wait_until 10 "one monitor" monitor_count_is 1 || fail "monitors: $(monitors)"
at() { [ "$(form_position)" = "$1" ]; }
wait_until 5 "the planet on the first monitor" at 1770,500 || fail "form at $(form_position) after the unplug"
wait_until 5 "the planet drawn there" planet_drawn_at 1920 656 || fail "planet not drawn at 1920,656"
shot 2-unplugged
cmp -s "$SETTINGS" "$E2E_DIR/saved.ini" || fail "the unplug rewrote the settings file"

# Plugged back: at the user's place again.
plug
wait_until 10 "two monitors" monitor_count_is 2 || fail "monitors: $(monitors)"
wait_until 5 "the planet back on the second monitor" at 2500,500 ||
    fail "form at $(form_position) after the replug"
wait_until 5 "the planet drawn there" planet_drawn_at 2650 656 || fail "planet not drawn at 2650,656"
shot 3-plugged-back
cmp -s "$SETTINGS" "$E2E_DIR/saved.ini" || fail "the replug rewrote the settings file"
echo "PASS"
