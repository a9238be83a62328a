#!/bin/bash
# A monitor unplugged and plugged back on the real GTK binder, on a private X
# server: from GDK's monitors-changed until the planet's window stands at its
# new place (target: within 2 frames). It reports; it never fails on the figures.
#
#   tests/bench/screen_change.sh [BUILD_DIR]      (default: build)
set -eu
build=$(cd "${1:-build}" && pwd)
bench=$build/tests/screen_change_bench
[ -x "$bench" ] || { echo "missing $bench (build the screen_change_bench target)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 1; }
NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$bench"
