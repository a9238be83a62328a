#!/usr/bin/env bash
# Packs the configured build folder as the Debian package and checks it: name,
# contents, Depends, the AppStream and desktop files, and no lintian errors.
# Usage: check_deb.sh <build-folder> <version>
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

start=$SECONDS
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
arch=$(dpkg --print-architecture)
deb=$work/kelvara_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work")"

listing=$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
for path in \
    "./usr/bin/kelvara-planet -> ../lib/kelvara/planet" \
    ./usr/lib/kelvara/planet \
    ./usr/lib/kelvara/Resources/images/kelvara.png \
    ./usr/lib/kelvara/Resources/images/help-linux.jpg \
    ./usr/lib/kelvara/resources/sounds/till.wav \
    ./usr/lib/kelvara/resources/txt/about.txt \
    ./usr/lib/kelvara/help/Help.chm \
    ./usr/lib/kelvara/help/html/index.htm \
    ./usr/share/applications/io.github.kelvara.Kelvara.desktop \
    ./usr/share/metainfo/io.github.kelvara.Kelvara.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/kelvara.png \
    ./usr/share/icons/hicolor/256x256/apps/kelvara.png \
    ./usr/share/doc/kelvara/copyright \
    ./usr/share/doc/kelvara/changelog.gz \
    ./usr/share/man/man1/kelvara-planet.1.gz; do
    grep -qxF -- "$path" <<<"$listing" || fail "the package lacks $path"
done
outside=$(grep -v '^\./usr/' <<<"$listing" | grep -vx '\./' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

depends=$(dpkg-deb -f "$deb" Depends)
depends_names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for dep in libc6 libstdc++6 libgtkmm-3.0-1v5 libcanberra0 librsvg2-common adwaita-icon-theme; do
    grep -qxF "$dep" <<<"$depends_names" || fail "Depends lacks $dep: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.kelvara.Kelvara.metainfo.xml" ||
    fail "appstreamcli validate"
desktop_report=$(desktop-file-validate "$root/usr/share/applications/io.github.kelvara.Kelvara.desktop" 2>&1)
[ -z "$desktop_report" ] || fail "desktop-file-validate: $desktop_report"
[ "$(readlink -f "$root/usr/bin/kelvara-planet")" = "$root/usr/lib/kelvara/planet" ] ||
    fail "kelvara-planet does not lead to the program"

echo "packed and checked in $((SECONDS - start)) s; lintian:"
# Errors fail; warnings are shown for the record.
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"
echo "PASS $(basename "$deb") Depends: $depends"
