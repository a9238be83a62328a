#!/bin/bash
# Without a display the program says so in one line and ends with status 1.
. "$(dirname "$0")/lib.sh"

# A display number that no server holds.
n=1000
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

for display in "" ":$n"; do
    status=0
    DISPLAY=$display "$PLANET" 2>"$E2E_DIR/stderr" >/dev/null || status=$?
    [ "$status" -eq 1 ] || fail "status $status with DISPLAY='$display'"
    [ "$(wc -l <"$E2E_DIR/stderr")" -eq 1 ] || fail "not one line: $(cat "$E2E_DIR/stderr")"
    grep -q '^planet: cannot open the display' "$E2E_DIR/stderr" ||
        fail "unclear message: $(cat "$E2E_DIR/stderr")"
done
[ ! -e "$SETTINGS" ] || fail "a settings file was written without a display"
echo "PASS"
