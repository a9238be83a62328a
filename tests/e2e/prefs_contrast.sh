#!/bin/bash
# Readable under any desktop theme: under Adwaita, its dark variant and both
# high-contrast GTK themes the button captions, list text, check mark and a caption of the
# preferences window reach 4.5:1 against what is behind them (WCAG AA),
# measured on a screenshot of the Window tab. A list the program disables (the
# Position tab's lock lists while "Widget Position by Percent" is enabled)
# looks disabled: its text dimmed below that.
# CONTRAST_SHOTS=DIR keeps the screenshots there.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

# Client-area pixels of the Window tab at 96 dpi (15 twips a pixel): the three
# buttons 150 twips under the 6300-twip panel, the two lists, the "Ignore
# Mouse" check box's mark and the "Window Level :" caption; insides only, so
# no border is taken for text.
regions=(Help=80x16+20+510 Save=80x16+402+510 Close=80x16+494+510
    "Window Level list=200x15+193+98" "Hiding time list=120x15+193+328"
    "Ignore Mouse mark=11x11+192+177" "Window Level caption=70x14+113+98")
for theme in Adwaita Adwaita:dark HighContrast HighContrastInverse; do
    write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 skinTheme=dark \
        lastSelectedTab=window ignoreMouse=1 enableBalloonTooltips=0 enableTooltips=0
    GTK_THEME=$theme start_planet
    wait_until 20 "the preferences window" prefs_shown || fail "no preferences window ($theme)"
    w=$(prefs_window)
    read -r x y width height <<<"$(geometry "$w")"
    [ "$height" -eq $(((1150 + 6300 + 150 + 360 + 200) / 15)) ] || fail "not on the Window tab ($theme)"
    sleep 1
    xdotool mousemove 5 1000
    dir=${CONTRAST_SHOTS:-$E2E_DIR}
    window_shot "$dir" "window-$theme"
    python3 "$(dirname "$0")/contrast.py" "$dir/window-$theme.png" "${regions[@]}" ||
        fail "text too faint under $theme"
    kill "$PLANET_PID"
    wait "$PLANET_PID" 2>/dev/null
done

# The lock lists, disabled by "Widget Position by Percent" = enabled.
write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 skinTheme=light \
    lastSelectedTab=position widgetPosition=1 enableBalloonTooltips=0 enableTooltips=0
GTK_THEME=Adwaita:dark start_planet
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window (Position)"
w=$(prefs_window)
sleep 1
xdotool mousemove 5 1000
window_shot "$dir" position-locked
python3 "$(dirname "$0")/contrast.py" "$dir/position-locked.png" \
    "Widget Position by Percent list=120x14+193+218" "~Widget Locked in Landscape list=120x14+193+400" \
    "~Widget Locked in Portrait list=120x14+193+486" || fail "the disabled lists do not look disabled"
echo PASS
