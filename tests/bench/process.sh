#!/bin/bash
# Whole-process figures of the planet against the floor (one GTK window that
# paints one picture) and, where installed, the widget engine Linux users run
# instead (conky, showing the same picture at the same place): start-up to
# the first painted frame, on-CPU time until then, resident memory, and CPU
# use while idle. Each program runs alone on its own Xvfb; the programs take
# turns, RUNS rounds, and each figure is the median over the rounds.
#
#   tests/bench/process.sh [BUILD_DIR]      (default: build)
#   RUNS=3 IDLE_SECONDS=60 tests/bench/process.sh build
#
# Start-up is measured from outside, the same way for every program: a probe
# watches one screen pixel at the middle of the picture and reports when it
# first shows something painted (see floor/frame_probe.cpp). On-CPU time is
# the sum of the process's threads' run time (schedstat) read when the probe
# sees the frame. Memory is VmRSS 5 s after the start; CPU is the run time
# over IDLE_SECONDS with nobody touching the program. The planet also gives
# its memory at a first start (the preferences window opens) and after its
# menu and the About overlay have been used and closed. The floor runs with
# GDK's OpenGL off (GDK_GL=disable), as the planet does by itself.
# It reports; it never fails on the figures.
set -eu

build=$(cd "${1:-build}" && pwd)
planet=$build/app/planet
floor=$build/tests/bench/floor/floor_window
probe=$build/tests/bench/floor/frame_probe
picture=$build/app/Resources/images/kelvara.png
runs=${RUNS:-3}
idle=${IDLE_SECONDS:-60}
for f in "$planet" "$floor" "$probe"; do
    [ -x "$f" ] || { echo "missing $f (build the planet, floor_window and frame_probe targets)" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
conky=$(command -v conky || true)

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvara-process.XXXXXX")
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A private X server on a random display that no server of this machine holds
# (abstract sockets are shared beyond this /tmp).
start_xvfb() {
    local n
    for _ in $(seq 20); do
        n=$((200 + RANDOM % 30000))
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
        Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        export DISPLAY=:$n
        for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
        sleep 0.2
        if kill -0 "$xvfb_pid" 2>/dev/null && ! grep -q "already running" "$work/xvfb.log"; then
            return 0
        fi
        stop "$xvfb_pid"
    done
    echo "no X server could be started" >&2
    exit 1
}
stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# The planet at 300,200 with gaugeSize 25 draws its 142 px picture centred at
# (300 + (15 + 285) / 4, 200 + (27 + 285) / 4) = (375, 278); the floor window
# at 300,200 draws the same picture at the same place, and so does conky.
probe_x=375 probe_y=278
export HOME=$work/home XDG_CONFIG_HOME=$work/config NO_AT_BRIDGE=1
# reset_settings [true]: the settings for a start. A first start gets the
# hand-made file; a normal start gets that file as a previous start of the
# planet left it (the start completes a file it finds short of keys, once),
# as a user's every-day start finds it.
reset_settings() {
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME/Kelvara" "$HOME"
    if [ "${1:-false}" = false ] && [ -f "$work/settled.ini" ]; then
        cp "$work/settled.ini" "$XDG_CONFIG_HOME/Kelvara/settings.ini"
        return
    fi
    printf '[Software\\Kelvara]\nfirstTimeRun=%s\nmaximiseFormX=300\nmaximiseFormY=200\ngaugeSize=25\n' \
        "${1:-false}" >"$XDG_CONFIG_HOME/Kelvara/settings.ini"
}
# One untimed start makes the normal start's file.
settle_settings() {
    start_xvfb
    reset_settings
    start_once "$planet"
    sleep 2
    stop "$app_pid"
    app_pid=""
    stop "$xvfb_pid"
    xvfb_pid=""
    cp "$XDG_CONFIG_HOME/Kelvara/settings.ini" "$work/settled.ini"
}

# The same picture for conky: 142 px at the floor's offsets (4, 7) inside a
# 146 x 149 window at 300,200, on the 1 s update of conky's own sample setup.
cat >"$work/conky.conf" <<EOF
conky.config = {
    out_to_x = true, out_to_console = false, background = false,
    own_window = true, own_window_type = 'override', own_window_argb_visual = true,
    own_window_argb_value = 0, own_window_transparent = true,
    alignment = 'top_left', gap_x = 300, gap_y = 200,
    minimum_width = 146, minimum_height = 149, maximum_width = 146,
    double_buffer = true, draw_borders = false, draw_shades = false,
    update_interval = 1.0, use_xft = false,
}
conky.text = [[\${image $picture -p 4,7 -s 142x142}]]
EOF

# On-CPU time of all the process's threads, in microseconds.
cpu_us() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {printf "%d", ns / 1000}'
}
rss_mib() {
    awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"
}

# start_once COMMAND...: starts it, leaving it running as app_pid; writes the
# milliseconds to its first painted frame and the on-CPU milliseconds by then
# to $work/first.
start_once() {
    "$probe" "$probe_x" "$probe_y" 20000 >"$work/probe" &
    local probe_pid=$!
    until grep -q ready "$work/probe" 2>/dev/null; do sleep 0.01; done
    local t0
    t0=$(date +%s%N)
    "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    if wait "$probe_pid"; then
        local cpu
        cpu=$(cpu_us "$app_pid")
        echo "$((($(tail -1 "$work/probe") - t0) / 1000000)) $((cpu / 1000))" >"$work/first"
    else
        echo "no first frame from $1" >&2
        echo "n/a n/a" >"$work/first"
    fi
}

# measure NAME COMMAND...: one round of one program, appended to $work/NAME.
measure() {
    local name=$1
    shift
    start_xvfb
    reset_settings
    start_once "$@"
    sleep 5
    local rss c0 c1
    rss=$(rss_mib "$app_pid")
    c0=$(cpu_us "$app_pid")
    sleep "$idle"
    c1=$(cpu_us "$app_pid")
    local extra="- -"
    if [ "$name" = planet ]; then extra="$(after_use) $(first_start)"; fi
    echo "$(cat "$work/first") $rss $(((c1 - c0) / 1000)) $extra" >>"$work/$name"
    stop "$app_pid"
    app_pid=""
    stop "$xvfb_pid"
    xvfb_pid=""
}

# The running planet's memory after its menu and the About overlay have been
# used and closed.
after_use() {
    xdotool mousemove "$probe_x" "$probe_y" click 3 sleep 1 key Escape sleep 0.5
    xdotool mousemove "$probe_x" "$probe_y" click 3 sleep 1 key Down Return
    sleep 2
    xdotool mousemove 960 540 click 1
    sleep 2
    xdotool mousemove 1500 900
    sleep 2
    rss_mib "$app_pid"
}

# A first start's memory (the preferences window opens at once), 5 s after.
first_start() {
    stop "$app_pid"
    reset_settings true
    "$planet" >"$work/first-start.log" 2>&1 &
    app_pid=$!
    sleep 5
    rss_mib "$app_pid"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR ? v[int((NR + 1) / 2)] : "n/a")}'; }
column() { awk -v c="$2" '{print $c}' "$work/$1" | median; }

settle_settings
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for _ in $(seq "$runs"); do
    measure planet "$planet"
    GDK_GL=disable measure floor "$floor" "$picture" 300 200
    if [ -n "$conky" ]; then measure conky "$conky" -c "$work/conky.conf"; fi
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

printf '%-7s %10s %12s %8s %15s %14s %14s\n' program "frame ms" "CPU ms→frame" "RSS MiB" \
    "idle CPU ms/${idle}s" "RSS after use" "RSS 1st start"
for name in planet floor conky; do
    if [ ! -f "$work/$name" ]; then
        printf '%-7s %s\n' "$name" "(not installed)"
        continue
    fi
    printf '%-7s %10s %12s %8s %15s %14s %14s\n' "$name" "$(column "$name" 1)" \
        "$(column "$name" 2)" "$(column "$name" 3)" "$(column "$name" 4)" \
        "$(column "$name" 5)" "$(column "$name" 6)"
done
echo "(medians of $runs alternating rounds; RSS 5 s after start; idle CPU over ${idle} s)"
# Start-up figures on a shared machine vary by round (cache state, neighbours): the spread.
for name in planet floor conky; do
    [ -f "$work/$name" ] || continue
    printf 'CPU ms→frame by round, %-6s %s\n' "$name:" "$(awk '{printf "%s ", $2}' "$work/$name")"
done
