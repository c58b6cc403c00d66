#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb, validates the desktop entry and the AppStream file, installs the package,
# starts the installed program on a private X server and sees its window, and removes the package.
# Usage: scripts/package-test.sh   (root or sudo; changes the system's packages for a moment)
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

desktop-file-validate packaging/tavrinel-messenger.desktop
man --warnings -E UTF-8 -l -Tutf8 -Z packaging/tavrinel-messenger.1 >/dev/null
appstreamcli validate --no-net packaging/org.tavrinel.Messenger.metainfo.xml

# The README's install command: with no options it is an optimised build without tests.
rm -rf build-install
cmake -S . -B build-install -DCMAKE_INSTALL_PREFIX="$PWD/build-install/root" >/dev/null
grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' build-install/CMakeCache.txt || { echo "the plain build is not a release build" >&2; exit 1; }
[ ! -e build-install/tests ] || { echo "the plain build builds the tests" >&2; exit 1; }
rm -rf build-install

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTAVRINEL_BUILD_TESTS=OFF -DTAVRINEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-package
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls build-package/tavrinel-messenger_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Depends
dpkg-deb --contents "$deb" | awk '{print $6}'
# Debian's own checks: no error and no warning.
lintian --fail-on error,warning --no-tag-display-limit "$deb"

if dpkg-query -W tavrinel-messenger >/dev/null 2>&1; then
    echo "tavrinel-messenger is installed already; not touching it" >&2
    exit 1
fi
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "./$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq tavrinel-messenger >/dev/null' EXIT
desktop-file-validate /usr/share/applications/tavrinel-messenger.desktop
grep -qx 'Actions=Start;Stop;' /usr/share/applications/tavrinel-messenger.desktop
test -s /usr/share/dbus-1/interfaces/org.tavrinel.Messenger1.xml

cat >"build-package/installed.sh" <<'EOS'
set -euo pipefail
. tests/window/lib.sh
export XDG_CONFIG_HOME=$(mktemp -d)
/usr/bin/tavrinel-messenger & TEST_PIDS+=($!)
wait_for 30 has_viewable_named "$SETTINGS_TITLE" || fail "the installed program showed no window"
echo "installed program showed its settings window"
/usr/bin/tavrinel-messenger --start >/dev/null || fail "the installed program's --start failed"
[ "$(/usr/bin/tavrinel-messenger --stop)" = stopped ] || fail "the installed program's --stop failed"
echo "installed program started and stopped from its command line"
EOS
tests/window/with-x.sh bash build-package/installed.sh 2>&1 | grep -v XDG_RUNTIME_DIR
