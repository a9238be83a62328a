#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, but
# only those that are missing. Sourced by run.sh and test.sh.

# ccache: every build of test.sh goes through one compiler cache.
kelvara_packages_build=(build-essential cmake pkg-config libgtkmm-3.0-dev libcanberra-dev libpng-dev
  libgdk-pixbuf-2.0-dev fp-utils libgtk-layer-shell-dev libwayland-dev libxkbcommon-dev ccache)
# librsvg2-common is the SVG pixbuf loader: the GTK theme draws its check marks and
# arrows from SVG files, and a minimal system has no loader for them.
kelvara_packages_run=(xvfb x11-utils imagemagick fonts-dejavu-core adwaita-icon-theme librsvg2-common)
# Every tool an end-to-end test needs (Xvfb, xdotool, import, xwininfo, xprop,
# xev, xsetroot, openbox, xcompmgr; sway, grim and foot for Wayland), the fuzzers' clang with libFuzzer, the locale.
# Making and checking the Debian package.
kelvara_packages_package=(dpkg-dev file lintian desktop-file-utils appstream)
# What configuring and building the tests needs comes first (test.sh installs the
# rest while the build runs).
kelvara_packages_test_build=(locales libgtest-dev libbenchmark-dev clang libclang-rt-14-dev clang-format)
kelvara_packages_test=("${kelvara_packages_test_build[@]}" xdotool openbox xcompmgr
  x11-xserver-utils procps python3-pyatspi dbus-daemon at-spi2-core xfwm4
  sway swaybg grim foot "${kelvara_packages_package[@]}")
# scripts/screenshots.sh: the X11 desktop (openbox, xcompmgr, xdotool, hsetroot
# for the wallpaper), sway with grim and a foot window; Wine comes with the
# Windows packages.
kelvara_packages_screenshots=(openbox xcompmgr xdotool x11-utils hsetroot sway swaybg grim foot)
# Two X11 monitors that can be unplugged: Xorg's dummy driver (x11_monitors.sh).
kelvara_packages_test+=(xserver-xorg-core xserver-xorg-video-dummy)
# The Windows build: MinGW-w64 (posix threads), GoogleTest's source, Wine to run
# the tests, NSIS for the installer; dpkg-dev unpacks the Debian source packages
# that scripts/mingw_deps.sh builds cairo, pixman and libpng from.
kelvara_packages_windows=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
  libz-mingw-w64-dev googletest wine wine64 nsis dpkg-dev make xauth)
# The Windows packages (packaging/windows/make_package.sh) and their Wine test:
# NSIS, zip and unzip, MinGW's strip; ImageMagick makes planet.ico.
kelvara_packages_windows_package=(nsis zip unzip binutils-mingw-w64-x86-64 imagemagick)

kelvara_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && [ "${kelvara_apt_update:-}" != 1 ] && return 0
  [ ${#missing[@]} -eq 0 ] || echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then sudo="sudo"; else
      echo "error: packages ${missing[*]} are missing and neither root nor sudo is available." >&2
      return 1
    fi
  fi
  # One update a run: a later call finds the index fresh.
  if [ "${kelvara_apt_update:-}" != done ]; then
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq || { echo "error: apt-get update failed" >&2; return 1; }
    kelvara_apt_update=done
  fi
  [ ${#missing[@]} -eq 0 ] ||
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
    { echo "error: could not install ${missing[*]}" >&2; return 1; }
}

# Debian's source entries, for the MinGW dependencies built from Debian's source
# packages (apt-get source); images ship only binary ones. When they are added,
# the next kelvara_install_missing reads their index in its one apt round.
kelvara_add_deb_src() {
  grep -rqsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/ &&
    return 0
  local list=/etc/apt/sources.list.d/kelvara-src.sources
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Adding Debian source entries ($list)" >&2
  $sudo tee "$list" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  [ "${kelvara_apt_update:-}" = done ] || kelvara_apt_update=1
}

# A locale with a decimal comma, so the number rules are tested against one.
# The locales package brings its source; without it the run fails here.
kelvara_ensure_comma_locale() {
  kelvara_has_comma_locale && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || true
  kelvara_has_comma_locale && return 0
  echo "error: could not generate the de_DE.UTF-8 locale (package locales, localedef)" >&2
  return 1
}
kelvara_has_comma_locale() { locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; }
