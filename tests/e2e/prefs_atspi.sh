#!/bin/bash
# Screen readers: every control of every tab of the preferences window is
# exposed over AT-SPI with its role and a non-empty name (its caption, or the
# caption beside it). lib.sh runs it in a session bus of its own with the
# accessibility bridge on (the other tests keep it off).
E2E_READ_BOXES=1
. "$(dirname "$0")/lib.sh"
PYTHON=$E2E_PYTHON
start_xvfb
start_backdrop

write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 enableBalloonTooltips=0
start_planet
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window on a first start"

WALK=$E2E_DIR/walk.txt
walked() {
    timeout 20 "$PYTHON" "$(dirname "$0")/atspi_walk.py" "Kelvara Preferences" >"$WALK" 2>"$E2E_DIR/walk.log" &&
        grep -q $'^slider\tOpacity:$' "$WALK"
}
# The other panels are built once the first frame is shown.
wait_until 60 "the window over AT-SPI" walked || fail "the window is not exposed over AT-SPI"

# Names as the window shows them, one or more per tab, with their roles.
expected=(
    $'push button\tGeneral' $'push button\tConfig.' $'push button\tFonts' $'push button\tSounds'
    $'push button\tPosition' $'push button\tDevelopment' $'push button\tWindow' $'push button\tAbout'
    $'push button\tHelp' $'push button\tSave' $'push button\tClose'
    $'check box\tDouble Click Enabled *'
    $'combo box\tMouse Wheel Resize :' $'check box\tEnable Tooltips on all Controls'
    $'text\tConfig Window Font:' $'push button\tFont'
    $'check box\tEnable Sounds for the Animations '
    $'combo box\tWidget Position by Percent:' $'text\tLandscape Left X pos :'
    $'combo box\tDebug :' $'text\tDblClick Command :' $'text\tOpen File :' $'push button\tOpen File : ...'
    $'combo box\tWindow Level :' $'check box\tIgnore Mouse *' $'combo box\tHiding :' $'slider\tOpacity:'
    $'check box\tEnable Corner Resize' $'text\tAbout'
)
for line in "${expected[@]}"; do
    grep -qxF -- "$line" "$WALK" || fail "not exposed: '${line/$'\t'/: }' (walk: $(tr '\t\n' ':|' <"$WALK"))"
done
# Every control has a name.
if grep -q $'\t$' "$WALK"; then
    fail "controls without a name: $(grep $'\t$' "$WALK" | tr '\t\n' ' |')"
fi
count=$(grep -c . "$WALK")
echo "PASS: $count controls exposed with a name"
