#!/bin/bash
# The Windows packages: the portable zip holds the application folder; the
# per-user installer installs silently (/S) without administrator rights to
# %LOCALAPPDATA%\Programs\Kelvara with a Start-menu shortcut and an uninstall
# entry, the installed planet.exe runs, and the silent uninstall removes the
# files, the shortcut, the entry and the start-at-login value of this copy,
# keeping the settings and every other Run value.
. "$(dirname "$0")/lib_wine.sh"
: "${KELVARA_WIN_BUILD:?KELVARA_WIN_BUILD must name the Windows build folder}"
require_tools unzip

"$(dirname "$0")/../../../packaging/windows/make_package.sh" "$KELVARA_WIN_BUILD" "$E2E_DIR/package" \
    >"$E2E_DIR/package.out" 2>&1 || fail "make_package.sh failed"
zipfile=$(grep '\.zip$' "$E2E_DIR/package.out")
installer=$(grep 'setup\.exe$' "$E2E_DIR/package.out")
[ -f "$zipfile" ] && [ -f "$installer" ] || fail "make_package.sh named no zip and installer"

# The same layout as the Linux application folder, with the licence and the
# notices of the libraries linked into planet.exe.
layout=(planet.exe Resources/images/kelvara.png resources/sounds/till.wav resources/txt/about.txt help/Help.chm
    LICENSE.txt licenses/README.txt licenses/cairo.txt licenses/LGPL-2.1.txt licenses/pixman.txt
    licenses/libpng.txt licenses/zlib.txt)
unzip -Z1 "$zipfile" >"$E2E_DIR/zip.list"
for file in "${layout[@]}"; do
    grep -qx "Kelvara/$file" "$E2E_DIR/zip.list" || fail "the zip lacks Kelvara/$file"
done

start_wine
programs="$WIN_USER_DIR/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvara'

# install: silently, as the user; sets DIR to the installed folder.
install() {
    wine "$installer" /S >"$E2E_DIR/install.log" 2>&1 || fail "the silent install failed"
    DIR=$WIN_USER_DIR/AppData/Local/Programs/Kelvara
    local file
    for file in "${layout[@]}" uninstall.exe; do
        # Windows names match regardless of case: Resources and resources are one folder.
        [ -n "$(find "$DIR" -type f -ipath "$DIR/$file")" ] || fail "not installed: $DIR/$file"
    done
    [ -f "$programs/Kelvara.lnk" ] || fail "no Start-menu shortcut in $programs"
    wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || fail "no uninstall entry"
}
# uninstall: silently; the uninstaller runs on from a copy, so wait for the folder to go.
uninstall() {
    wine "$DIR/uninstall.exe" /S >"$E2E_DIR/uninstall.log" 2>&1 || fail "the silent uninstall failed"
    wait_until 60 "the installed folder to go" test ! -e "$DIR" || fail "left behind: $(find "$DIR" | head)"
}

install
write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_exe "$DIR/planet.exe"
PLANET_PID=$EXE_PID
wait_for_planet 450 356
# A running planet.exe is not pulled away from under it: a silent uninstall
# gives up (run in place with _?=, so it ends before we look).
wine "$DIR/uninstall.exe" /S "_?=$(winepath -w "$DIR" 2>/dev/null | tr -d '\r')" \
    >"$E2E_DIR/uninstall-running.log" 2>&1 && fail "the uninstall reported success while planet.exe ran"
[ -f "$DIR/planet.exe" ] && [ -f "$DIR/uninstall.exe" ] || fail "files were removed while planet.exe ran"
wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry went while planet.exe ran"
stop_planet

# Start at login as the program writes it, and another program's value.
installed_exe="C:\\users\\$(basename "$WIN_USER_DIR")\\AppData\\Local\\Programs\\Kelvara\\planet.exe"
wine reg add "$RUN_KEY" /v planetWidget /d "\"$installed_exe\"" /f >/dev/null 2>&1
wine reg add "$RUN_KEY" /v OtherTool /d '"C:\Tools\other.exe"' /f >/dev/null 2>&1
[ "$(run_value)" = "\"$installed_exe\"" ] || fail "the test could not set the Run value: $(run_value)"

uninstall
[ ! -e "$programs/Kelvara.lnk" ] || fail "the Start-menu shortcut is left"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is left"
[ "$(run_value)" = absent ] || fail "the Run value is left: $(run_value)"
wine reg query "$RUN_KEY" /v OtherTool >/dev/null 2>&1 || fail "another program's Run value was removed"
[ -f "$SETTINGS" ] || fail "the settings were removed with the program"

# A portable copy elsewhere keeps its start at login.
install
wine reg add "$RUN_KEY" /v planetWidget /d '"C:\Portable\Kelvara\planet.exe"' /f >/dev/null 2>&1
uninstall
[ "$(run_value)" = '"C:\Portable\Kelvara\planet.exe"' ] ||
    fail "the portable copy's Run value became: $(run_value)"
# Switched off in the program (an empty value): removed with the program.
install
wine reg add "$RUN_KEY" /v planetWidget /d '' /f >/dev/null 2>&1
[ -z "$(run_value)" ] || fail "the test could not set an empty Run value: $(run_value)"
uninstall
[ "$(run_value)" = absent ] || fail "the empty Run value is left"
echo PASS
