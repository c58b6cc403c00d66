#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, silent: it installs for the user alone (the program in the
# user's own programs folder, a Start-menu entry, an entry among the installed programs), and its
# uninstaller removes the program and its start at login, and never the user's own files.
# Usage: test_installer.sh SETUP-EXE
set -euo pipefail
. "$(dirname "$0")/lib.sh"
setup=$1
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; end_processes' EXIT
"$wine" cmd /c exit >/dev/null 2>&1 || true
user="$WINEPREFIX/drive_c/users/$(id -un)"
installed="$user/AppData/Local/Programs/Tavrinel Messenger"
reg_has() { "$wine" reg query "$1" 2>/dev/null | tr -d '\r' | grep -q "$2"; }

"$wine" "$setup" /S || fail "the installer failed"
wait_for 30 test -f "$installed/uninstall.exe" || fail "nothing was installed in the user's programs folder"
for file in tavrinel-messenger.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll platforms/qwindows.dll qt.conf \
    translations/qtbase_de.qm licences/GPL-3.0-or-later.txt; do
    [ -f "$installed/$file" ] || fail "the installer left out $file"
done
[ -f "$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tavrinel Messenger.lnk" ] ||
    fail "no Start-menu entry"
reg_has 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrinel Messenger' UninstallString ||
    fail "not among the installed programs"

# What the user made meanwhile: settings, and start at login turned on.
mkdir -p "$user/AppData/Roaming/Tavrinel Messenger"
printf 'mine\r\n' >"$user/AppData/Roaming/Tavrinel Messenger/tavrinel.txt"
"$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v "Tavrinel Messenger" /d '"x" --start' /f \
    >/dev/null 2>&1
# The uninstaller runs in place (_?=) so that its end can be waited for.
"$wine" "$installed/uninstall.exe" /S "_?=C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Tavrinel Messenger" ||
    fail "the uninstaller failed"
wait_for 30 bash -c "! test -f '$installed/tavrinel-messenger.exe'" || fail "the uninstaller left the program"
[ -z "$(find "$installed" -type f ! -name uninstall.exe 2>/dev/null)" ] ||
    fail "the uninstaller left: $(find "$installed" -type f)"
! reg_has 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' 'Tavrinel Messenger' || fail "start at login is still on"
! reg_has 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrinel Messenger' UninstallString ||
    fail "still among the installed programs"
[ ! -f "$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tavrinel Messenger.lnk" ] ||
    fail "the Start-menu entry stayed"
[ "$(cat "$user/AppData/Roaming/Tavrinel Messenger/tavrinel.txt")" = $'mine\r' ] ||
    fail "the uninstaller touched the user's settings"
echo "installer test passed: installed for the user, removed again, the user's files kept"
