#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, as a distribution builds it: the source package and the binary one from
# the committed tree (dpkg-buildpackage), lintian on both, the licences (reuse), then the package
# installed, its files checked, the installed program started through its desktop entry and
# through its D-Bus name, and the package removed.
# Usage: scripts/package-test.sh   (root or sudo; changes the system's packages for a moment)
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

desktop-file-validate packaging/tavrinel-messenger.desktop
appstreamcli validate --no-net packaging/org.tavrinel.Messenger.metainfo.xml
reuse lint >/dev/null || { reuse lint; exit 1; }

# The README's install command: with no options it is an optimised build without tests.
rm -rf build-install
cmake -S . -B build-install -DCMAKE_INSTALL_PREFIX="$PWD/build-install/root" >/dev/null
grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' build-install/CMakeCache.txt || { echo "the plain build is not a release build" >&2; exit 1; }
[ ! -e build-install/tests ] || { echo "the plain build builds the tests" >&2; exit 1; }
rm -rf build-install

# From the committed tree only, as a clean checkout has it.
out=$PWD/build-package
rm -rf "$out"
mkdir -p "$out/src"
git archive HEAD | tar -x -C "$out/src"
(cd "$out/src" && dpkg-buildpackage -us -uc >"$out/build.log" 2>&1) || { tail -n 40 "$out/build.log"; exit 1; }
deb=$(ls "$out"/tavrinel-messenger_*_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Depends
# Debian's own checks on the source and the binary package: no error and no warning.
lintian --fail-on error,warning --tag-display-limit 0 "$out"/tavrinel-messenger_*.changes

# The package is the system's, one at a time: a second run on the machine waits its turn here.
exec {turn}>"${TMPDIR:-/tmp}/tavrinel-package-test.lock"
flock "$turn"
if dpkg-query -W -f='${Status}' tavrinel-messenger 2>/dev/null | grep -q 'install ok installed'; then
    echo "tavrinel-messenger is installed already; not touching it" >&2
    exit 1
fi
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 remove -y -qq tavrinel-messenger >/dev/null' EXIT

# What it installs.
for size in 16 22 24 32 48 64 128 256; do
    test -s "/usr/share/icons/hicolor/${size}x${size}/apps/tavrinel-messenger.png" || { echo "no ${size}px icon" >&2; exit 1; }
done
for file in /usr/share/icons/hicolor/scalable/apps/tavrinel-messenger.svg \
    /usr/share/icons/hicolor/symbolic/apps/tavrinel-messenger-symbolic.svg \
    /usr/share/icons/hicolor/symbolic/apps/tavrinel-messenger-paused-symbolic.svg \
    /usr/share/bash-completion/completions/tavrinel-messenger /usr/share/zsh/vendor-completions/_tavrinel-messenger \
    /usr/share/fish/vendor_completions.d/tavrinel-messenger.fish /usr/share/dbus-1/services/org.tavrinel.Messenger.service \
    /usr/share/dbus-1/interfaces/org.tavrinel.Messenger1.xml /usr/share/metainfo/org.tavrinel.Messenger.metainfo.xml \
    /usr/share/doc/tavrinel-messenger/copyright /usr/share/man/man1/tavrinel-messenger.1.gz; do
    test -s "$file" || { echo "not installed: $file" >&2; exit 1; }
done
desktop-file-validate /usr/share/applications/tavrinel-messenger.desktop
grep -qx 'Actions=Start;Stop;' /usr/share/applications/tavrinel-messenger.desktop
# The manual page, read as man reads it: no warning.
warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z /usr/share/man/man1/tavrinel-messenger.1.gz 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man page: $warnings" >&2; exit 1; }
for section in FILES ENVIRONMENT "SEE ALSO" "EXIT STATUS"; do
    man -l /usr/share/man/man1/tavrinel-messenger.1.gz 2>/dev/null | grep -q "^$section" || { echo "man page lacks $section" >&2; exit 1; }
done
bash -c '. /usr/share/bash-completion/completions/tavrinel-messenger; COMP_WORDS=(tavrinel-messenger --pa); COMP_CWORD=1;
    _tavrinel_messenger; [ "${COMPREPLY[*]}" = --pause ]' || { echo "the bash completion does not complete" >&2; exit 1; }

cat >"$out/installed.sh" <<'EOS'
set -euo pipefail
. tests/window/lib.sh
export XDG_CONFIG_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
# As a launcher starts it: the desktop entry's Exec line.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/tavrinel-messenger.desktop | head -n1)
$exec_line & TEST_PIDS+=($!)
wait_for 30 has_viewable_named "$SETTINGS_TITLE" || fail "the installed program showed no window"
echo "installed program showed its settings window from its desktop entry"
/usr/bin/tavrinel-messenger --start >/dev/null || fail "the installed program's --start failed"
[ "$(/usr/bin/tavrinel-messenger --stop)" = stopped ] || fail "the installed program's --stop failed"
kill "$(head -n1 "$XDG_RUNTIME_DIR/tavrinel-messenger.lock")"
wait_for 20 bash -c '[ "$(/usr/bin/tavrinel-messenger --status)" = "not running" ]' || fail "it did not end"
# A call to its name on the session bus starts it (the service file), minimized, and is answered.
# The bus starts it with the session's environment, which is told this one's folders first.
dbus-update-activation-environment DISPLAY XDG_CONFIG_HOME XDG_RUNTIME_DIR
gdbus call --session --dest org.tavrinel.Messenger --object-path /org/tavrinel/Messenger \
    --method org.tavrinel.Messenger1.Start >/dev/null || fail "the D-Bus name did not start the program"
[ "$(/usr/bin/tavrinel-messenger --status | cut -d, -f1)" = running ] || fail "not running after the D-Bus start"
echo "installed program started through its desktop entry, its command line and its D-Bus name"
kill "$(head -n1 "$XDG_RUNTIME_DIR/tavrinel-messenger.lock")"
EOS
tests/window/with-x.sh dbus-run-session -- bash "$out/installed.sh" 2>&1 | grep -v XDG_RUNTIME_DIR
