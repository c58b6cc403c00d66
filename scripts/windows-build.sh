#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program on Debian and packs it: a folder with everything it needs, a zip of
# it, and a per-user installer (NSIS). Sets up first (scripts/windows-setup.sh), once.
# Usage: windows-build.sh [BUILD-DIR]   (default build-windows; the packages go to BUILD-DIR/dist)
# With TAVRINEL_BUILD_TESTS=ON the test programs are built too (tests/wine.sh runs them).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
qt=$(scripts/windows-setup.sh)
export TAVRINEL_WINDOWS_QT="$qt"
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DTAVRINEL_WERROR="$werror" -DTAVRINEL_BUILD_TESTS="${TAVRINEL_BUILD_TESTS:-OFF}" >/dev/null
cmake --build "$build"

version=$(sed -n 's/^project(TavrinelMessenger VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
dist="$build/dist"
folder="$dist/Tavrinel Messenger"
rm -rf "$dist"
mkdir -p "$folder/platforms" "$folder/styles" "$folder/translations" "$folder/licences"
x86_64-w64-mingw32-strip -o "$folder/tavrinel-messenger.exe" "$build/tavrinel-messenger.exe"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6Network; do
    x86_64-w64-mingw32-strip -o "$folder/$dll.dll" "$qt/bin/$dll.dll"
done
x86_64-w64-mingw32-strip -o "$folder/platforms/qwindows.dll" "$qt/plugins/platforms/qwindows.dll"
for dll in "$qt/plugins/styles/"*.dll; do
    [ -f "$dll" ] && x86_64-w64-mingw32-strip -o "$folder/styles/$(basename "$dll")" "$dll"
done
# The compiler's runtime: C++, its exceptions, threads and the stack protector.
gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
for dll in "$gcc_dlls/libstdc++-6.dll" "$gcc_dlls/libgcc_s_seh-1.dll" "$gcc_dlls/libssp-0.dll" \
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll; do
    x86_64-w64-mingw32-strip -o "$folder/$(basename "$dll")" "$dll"
done
# Qt's own texts (its dialogs' buttons) in the languages the program speaks.
for qm in translations/tavrinel_*.ts; do
    language=${qm#translations/tavrinel_}
    language=${language%.ts}
    [ -f "$qt/translations/qtbase_$language.qm" ] && cp "$qt/translations/qtbase_$language.qm" "$folder/translations/"
done
# Qt finds its plugins and translations beside the program.
printf '[Paths]\r\nPrefix=.\r\nPlugins=.\r\nTranslations=translations\r\n' >"$folder/qt.conf"
cp LICENSE "$folder/licences/GPL-3.0-or-later.txt"
cp /usr/share/common-licenses/LGPL-3 "$folder/licences/Qt-LGPL-3.0.txt"
cp /usr/share/common-licenses/GPL-3 "$folder/licences/GCC-runtime-GPL-3.0.txt"
printf 'Tavrinel Messenger %s\r\n\r\nThe program is free software under the GNU GPL, version 3 or later (GPL-3.0-or-later.txt).\r\nIt ships Qt %s (the Qt Company and others, LGPL-3.0: Qt-LGPL-3.0.txt) and the\r\nMinGW-w64 and GCC runtime libraries (GPL-3.0 with the GCC runtime library exception,\r\nand the MinGW-w64 runtime licence).\r\n' \
    "$version" "$(basename "$qt" | sed -E 's/^qt-([0-9.]+)-.*/\1/')" >"$folder/licences/README.txt"

(cd "$dist" && zip -q -r -9 "tavrinel-messenger-$version-windows-x64.zip" "Tavrinel Messenger")
makensis -V2 -DVERSION="$version" -DSOURCE="$(cd "$folder" && pwd)" \
    -DOUTFILE="$(cd "$dist" && pwd)/tavrinel-messenger-$version-setup.exe" packaging/windows/installer.nsi
ls -l "$dist"/*.zip "$dist"/*.exe
