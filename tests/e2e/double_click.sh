#!/bin/bash
# A double-click on the planet runs the user's command line, elevated through
# pkexec where there is one, in the application folder, without blocking, and
# the finished command is reaped. A stand-in pkexec on PATH behaves as the real
# one does (bare environment, another folder), so the display and the folder
# must reach the command explicitly. The application folder's name is full of
# shell syntax: only the configured command may ever reach a shell.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

app="$E2E_DIR/app \$(touch pwned) \`touch pwned\`; touch pwned '\""
mkdir -p "$app"
cp -r "$(dirname "$(readlink -f "$PLANET")")"/. "$app/"
PLANET=$app/planet

fake_bin=$E2E_DIR/bin
mkdir -p "$fake_bin"
cat >"$fake_bin/pkexec" <<EOF
#!/bin/bash
# Records its arguments, then runs the program as pkexec does: an absolute
# program, a minimal environment, the working folder elsewhere.
printf '%s\n' "\$@" >"$E2E_DIR/pkexec.args"
case "\$1" in /*) ;; *) exit 127 ;; esac
cd /
exec env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "\$@"
EOF
chmod +x "$fake_bin/pkexec"
# Any X client would do; this one proves the display can be opened.
export XAUTHORITY=$E2E_DIR/xauthority
touch "$XAUTHORITY"

out=$E2E_DIR/ran.txt
command="{ pwd; echo \"\$DISPLAY|\$XAUTHORITY\"; xdotool getdisplaygeometry; } > '$out'; sleep 0.2"

# double_click_runs MODE: "elevated" with the stand-in pkexec, "plain" without any.
double_click_runs() {
    local mode=$1 path=$PATH
    if [ "$mode" = elevated ]; then path=$fake_bin:$PATH; fi
    rm -f "$out" "$E2E_DIR/pkexec.args"
    write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50 \
        "dblClickCommand=$command"
    PATH=$path start_planet
    wait_for_planet 450 356

    # A Ctrl + wheel first: a Ctrl let go before must not make the
    # double-click open the file instead.
    xdotool mousemove 450 356 keydown ctrl click 4 keyup ctrl sleep 0.3
    xdotool click --repeat 2 --delay 80 1
    wait_until 10 "the command to run ($mode)" test -s "$out" ||
        fail "the double-click command did not run ($mode)"
    wait_until 5 "the command to finish ($mode)" grep -q '^[0-9]' "$out" ||
        fail "the command could not open the display ($mode): $(cat "$out")"
    [ "$(sed -n 1p "$out")" = "$app" ] ||
        fail "the command ran in '$(sed -n 1p "$out")', not in the application folder ($mode)"
    [ "$(sed -n 2p "$out")" = "$DISPLAY|$XAUTHORITY" ] ||
        fail "display environment '$(sed -n 2p "$out")', not '$DISPLAY|$XAUTHORITY' ($mode)"
    [ "$(sed -n 3p "$out")" = "1920 1080" ] || fail "no display for the command ($mode)"
    if [ "$mode" = elevated ]; then
        test -s "$E2E_DIR/pkexec.args" || fail "pkexec was not used"
        local args n
        mapfile -t args <"$E2E_DIR/pkexec.args"
        n=${#args[@]}
        # Folder and display as plain arguments of env; the command whole, last.
        [ "$n" -ge 6 ] && [ "${args[1]}" = -C ] && [ "${args[2]}" = "$app" ] &&
            [ "${args[n - 3]}" = /bin/sh ] && [ "${args[n - 2]}" = -c ] &&
            [ "${args[n - 1]}" = "$command" ] ||
            fail "unexpected pkexec arguments: $(cat "$E2E_DIR/pkexec.args")"
    fi
    [ ! -e pwned ] && [ ! -e /pwned ] && [ ! -e "$app/pwned" ] ||
        fail "the folder name reached a shell"
    # Running, it is a child; finished but not reaped, a zombie child; reaped, gone.
    no_children() { [ -z "$(ps --ppid "$PLANET_PID" -o pid=)" ]; }
    wait_until 10 "the command to be reaped ($mode)" no_children ||
        fail "the command was not reaped: $(ps --ppid "$PLANET_PID" -o pid=,stat=,args=)"
    alive "$PLANET_PID" || fail "planet ended ($mode)"
    kill "$PLANET_PID"
    wait "$PLANET_PID" 2>/dev/null
}

cd "$E2E_DIR"
double_click_runs elevated
# The plain path is only reachable where no real pkexec is installed.
if ! command -v pkexec >/dev/null; then double_click_runs plain; fi
echo "PASS"
