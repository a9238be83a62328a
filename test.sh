#!/usr/bin/env bash
# Builds everything and runs every test through ctest (the end-to-end tests on
# a virtual X server), then the unit tests again under ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
kelvara_install_missing "${kelvara_packages_build[@]}" "${kelvara_packages_run[@]}" \
  "${kelvara_packages_test[@]}"
kelvara_ensure_comma_locale
jobs=$(nproc)

echo "== layout (clang-format)"
# A tarball or a copy without git is checked as well: the sources are listed
# from their folders then.
kelvara_sources() {
  if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files '*.cpp' '*.h'
  else
    find src tests assets \( -name '*.cpp' -o -name '*.h' \) -type f | sort
  fi
}
kelvara_sources | xargs clang-format --dry-run --Werror

echo "== build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_TESTS=ON -DKELVARA_BENCH=ON >/dev/null
cmake --build build -j"$jobs"

echo "== tests"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 300) | tee build/ctest.log
# A test skips only for what no user's machine may have (root for the ownership
# tests); every skip is named here so a green run with skips is visible.
skipped=$(grep -E '^[[:space:]]*[0-9]+ - .* \((Skipped|Not Run)\)' build/ctest.log || true)
echo "Skipped tests: $(grep -c . <<<"$skipped" || true)"
[ -z "$skipped" ] || echo "$skipped"

echo "== unit tests under ASan + UBSan"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKELVARA_SANITIZE=ON -DKELVARA_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs" --target unit_tests
ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build-asan/tests/unit_tests --gtest_brief=1

echo "== Windows build (MinGW-w64), its tests under Wine"
kelvara_install_missing "${kelvara_packages_windows[@]}" "${kelvara_packages_windows_package[@]}"
scripts/mingw_deps.sh >/dev/null
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release -DKELVARA_TESTS=ON \
  -DKELVARA_HOST_BUILD="$PWD/build" "${launcher[@]}" >/dev/null
cmake --build build-win -j"$jobs"
# A prefix of our own beside the build: made once (wineboot), no Mono or Gecko
# installers. Of Wine's own messages only its errors are kept: ctest shows them
# for a test that failed.
export WINEPREFIX="$PWD/build-win/wine" WINEDEBUG=-all,err+all WINEDLLOVERRIDES="mscoree,mshtml="
# The binder tests make real windows: Wine's first process of a session must
# see the X display, so the prefix's server starts inside the virtual screen.
# Under a full load Wine now and then loses a process start (a test program
# that ended in 30 ms having printed nothing) or a synthetic key press: a
# failed Windows test runs once more on its own, both runs are in the log,
# and the tests that needed it are named below. Failing twice fails the stage.
wineserver -k 2>/dev/null || true
rm -f build-win/ctest-rerun.log
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  [ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
  cd build-win
  ctest --output-on-failure -j"$1" --timeout 300 | tee ctest.log
  [ "${PIPESTATUS[0]}" = 0 ] && exit 0
  echo "== Windows tests that failed, run once more one at a time"
  ctest --rerun-failed --output-on-failure --timeout 300 | tee ctest-rerun.log
  exit "${PIPESTATUS[0]}"' _ "$jobs"
wineserver -k 2>/dev/null || true
if [ -f build-win/ctest-rerun.log ]; then
  echo "Windows tests that passed only when run again:"
  sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) \.+ *Passed.*/  \1/p' build-win/ctest-rerun.log
fi
skipped=$(grep -E '^[[:space:]]*[0-9]+ - .* \((Skipped|Not Run)\)' build-win/ctest.log || true)
echo "Skipped Windows tests: $(grep -c . <<<"$skipped" || true)"
[ -z "$skipped" ] || echo "$skipped"

echo "== test counts per suite"
kelvara_suite_counts() {
  # "Suite.Name" counts under Suite, a plain ctest name under its first word.
  sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) \.+ *(\*\*\*)?([A-Za-z]+).*/\1 \3/p' "$1" |
    awk '{s = $1; if (index(s, ".")) sub(/[.].*/, "", s); else sub(/_.*/, "", s); n[s]++; r[s " " $2]++}
      END {for (s in n) printf "  %-34s %4d run, %4d passed, %d skipped\n", s, n[s], r[s " Passed"], r[s " Skipped"]}' | sort
}
echo "Linux (build/):"; kelvara_suite_counts build/ctest.log
echo "Windows under Wine (build-win/):"; kelvara_suite_counts build-win/ctest.log

echo "All tests passed."
