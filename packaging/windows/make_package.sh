#!/usr/bin/env bash
# make_package.sh BUILD_DIR OUT_DIR: the Windows application folder of a
# MinGW build (BUILD_DIR/app), packed as a portable zip and a per-user NSIS
# installer in OUT_DIR. Prints the two paths.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR OUT_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)

source "$here/../../scripts/deps.sh"
kelvara_install_missing "${kelvara_packages_windows_package[@]}"

app=$build/app
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "error: no project version in $build/CMakeCache.txt" >&2; exit 1; }
icon=$(find "$build" -name planet.ico -path '*windows-res*' | head -1)
# The application folder as on Linux (the help as the compiled CHM only), with
# the licence and the notices of the libraries linked into planet.exe.
parts=(planet.exe Resources/images resources/sounds resources/txt help/Help.chm LICENSE.txt licenses)
for part in "${parts[@]}"; do
    [ -e "$app/$part" ] || { echo "error: $app/$part is missing: build the Windows target first" >&2; exit 1; }
done
[ -n "$icon" ] || { echo "error: planet.ico not found under $build" >&2; exit 1; }

stage=$out/stage/Kelvara
rm -rf "$out/stage"
mkdir -p "$stage"
for part in "${parts[@]}"; do
    mkdir -p "$stage/$(dirname "$part")"
    cp -r "$app/$part" "$stage/$part"
done
x86_64-w64-mingw32-strip --strip-debug "$stage/planet.exe"

zipfile=$out/kelvara-$version-windows-x64.zip
rm -f "$zipfile"
(cd "$out/stage" && zip -qrX9 "$zipfile" Kelvara)

# Explicit file lists, so the uninstaller deletes only what was installed.
nsh=$out/stage/nsis
mkdir -p "$nsh"
winpath() { printf '%s' "${1//\//\\}"; }
{
    while IFS= read -r dir; do
        rel=${dir#"$stage"}
        printf 'SetOutPath "$INSTDIR%s"\n' "$(winpath "$rel")"
        find "$dir" -maxdepth 1 -type f | sort | while IFS= read -r file; do
            printf 'File "%s"\n' "$file"
        done
    done < <(find "$stage" -type d | sort)
    printf 'SetOutPath "$INSTDIR"\n'
} >"$nsh/install.nsh"
{
    (cd "$stage" && find . -type f | sort) | while IFS= read -r file; do
        printf 'Delete "$INSTDIR\\%s"\n' "$(winpath "${file#./}")"
    done
    # Deepest folders first; RMDir leaves a folder that still holds anything.
    (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while IFS= read -r dir; do
        printf 'RMDir "$INSTDIR\\%s"\n' "$(winpath "${dir#./}")"
    done
} >"$nsh/uninstall.nsh"

size_kb=$(du -sk "$stage" | cut -f1)
installer=$out/kelvara-$version-windows-x64-setup.exe
makensis -V2 -NOCD "-DVERSION=$version" "-DFILES=$nsh" "-DICON=$icon" "-DOUTFILE=$installer" \
    "-DSIZE_KB=$size_kb" "-DLICENSE=$stage/LICENSE.txt" "$here/kelvara.nsi" >"$out/stage/makensis.log" ||
    { cat "$out/stage/makensis.log" >&2; exit 1; }
echo "$zipfile"
echo "$installer"
