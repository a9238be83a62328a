#!/bin/bash
# Opening the preferences window, switching a tab, a corner-resize step and a zoom step of the
# planet on the real GTK binder, on a private X server (targets < 150 ms, < 8 ms from idle,
# < 16 / < 33 ms; the zoom's call_ms is its own work, the rest waits for the X server and
# GTK's frame). It reports; it never fails on the figures.
#
#   tests/bench/prefs_gtk.sh [BUILD_DIR]      (default: build)
#   TMPDIR=/dev/shm tests/bench/prefs_gtk.sh   (settings file without disk syncs)
set -eu
build=$(cd "${1:-build}" && pwd)
bench=$build/tests/prefs_gtk_bench
[ -x "$bench" ] || { echo "missing $bench (build the prefs_gtk_bench target)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 1; }
NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$bench"
