#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the cross build for Windows on Debian: MinGW-w64, Wine and NSIS from Debian's packages,
# and Qt for Windows, cross-built once from Debian's own source of the host's Qt (the same version)
# into the user's cache folder and reused from then on. Prints that folder.
# The source comes through a private apt configuration made from the machine's own sources (the
# same addresses, suites and components, as source entries); the system's apt is left as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 nsis dpkg-dev xz-utils zip cmake ninja-build
    qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-liberation)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
qt="${XDG_CACHE_HOME:-$HOME/.cache}/tavrinel/qt-$upstream-mingw-w64"
# Qt's own texts, as Debian ships them for the same version: its dialogs' buttons in the user's
# language.
add_translations() {
    mkdir -p "$qt/translations"
    cp /usr/share/qt6/translations/qtbase_*.qm "$qt/translations/"
}
# One build at a time: a second run on the machine waits for the first's, then uses it.
mkdir -p "$(dirname "$qt")"
exec {turn}>"$qt.lock"
flock "$turn"
if [ -f "$qt/.built" ]; then
    add_translations
    echo "$qt"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Source entries beside each enabled binary entry of the machine's own lists.
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$work/apt/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -nE 's/^deb (.*)/deb-src \1/p' "$f" >"$work/apt/sources.list.d/$(basename "$f").list"
done
apt_private=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o "Debug::NoLocking=1")
echo "Fetching the source of qt6-base $version" >&2
apt-get "${apt_private[@]}" -qq update >&2
(cd "$work" && apt-get "${apt_private[@]}" -qq source "qt6-base=$version" >&2)
source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -d "$source" ] || { echo "windows-setup: the source of qt6-base was not unpacked" >&2; exit 1; }

# Debian's source leaves out the tablet library the Windows plugin includes, and the host's Qt
# gives the build its tools.
echo "Building Qt $upstream for Windows into $qt (about 10 minutes on four cores)" >&2
mkdir -p "$work/build"
(cd "$work/build" && "$source/configure" -prefix "$qt" -release -xplatform win32-g++ -nomake tests -nomake examples \
    -no-opengl -no-feature-sql -no-feature-printsupport -no-feature-tabletevent -qt-zlib -qt-pcre -qt-libpng \
    -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-host-path /usr -- \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -G Ninja >"$work/configure.log" 2>&1) || { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --parallel >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; exit 1; }
rm -rf "$qt"
cmake --install "$work/build" >/dev/null
add_translations
touch "$qt/.built"
echo "$qt"
