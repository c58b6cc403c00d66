#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing need, from Debian's packages; only what is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build clang-format
    qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libxcb1-dev libxcb-present-dev
    libxcb-screensaver0-dev libxcb-shape0-dev
    fonts-dejavu-core fonts-liberation
    # Qt's Wayland plugin, so that a Wayland session without XWayland is told so in a window.
    qt6-wayland
    # The native Wayland path: the client library, and the protocol descriptions its code is
    # generated from (the layer shell's ships among the sources of a Rust package; KDE's idle
    # protocol among Plasma's).
    libwayland-dev wayland-protocols librust-wayland-protocols-dev plasma-wayland-protocols
)
if [ "${1:-}" = "--tests" ]; then
    # A private X server and window manager for the real-window tests, X tools to check them from
    # outside, and the libraries of the X client that watches the bar.
    packages+=(xvfb openbox xdotool x11-utils libx11-dev libxdamage-dev libxpresent-dev)
    # A Wayland compositor for the session without XWayland.
    packages+=(weston xwayland trayer)
    # A compositor with a layer shell for the native Wayland path, a screenshot tool, a virtual
    # keyboard and a screen locker for it.
    packages+=(sway grim wtype swaylock)
    # The phone compositor of wlroots, another layer shell with its own ways with the pointer.
    packages+=(phoc)
    # KWin's virtual compositor, D-Bus for Python to read its screen (ScreenShot2), and the
    # description of its fake input, for the tests' clicks and keys there.
    packages+=(kwin-wayland python3-dbus plasma-wayland-protocols)
    # Screen lockers and window tools for the tests of where the bar must not show.
    packages+=(i3lock xsecurelock x11-xserver-utils wmctrl)
    # A session bus and a client of it for the D-Bus interface; a notifications server of the
    # tests' own (Python's D-Bus and GLib) and GNOME's notification settings for do-not-disturb.
    packages+=(dbus libglib2.0-bin python3-dbus python3-gi gsettings-desktop-schemas)
    # The notifications servers whose quiet switches are followed.
    packages+=(dunst xfce4-notifyd xfconf mate-notification-daemon-common cinnamon-desktop-data mako-notifier)
    # The accessibility bus and a reader of it, for the screen reader's view.
    packages+=(at-spi2-core python3-pyatspi)
    # A screen reader and the speech it speaks through, for what a blind user hears.
    packages+=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)
    # Letters for every shipped language: Japanese and Chinese texts are measured against the
    # settings window's fixed places only where a font has them.
    packages+=(fonts-noto-cjk)
    # A listener of another user's for the tests of who the program believes (python3), and
    # runuser and mountpoint (util-linux) for that user and a small full disk.
    packages+=(python3 util-linux)
    # Load for the benchmarks' busy-machine runs.
    packages+=(stress-ng)
    # A compositing manager, for the flashes under compositing.
    packages+=(picom)
    # The window managers of the desktops people run, each a test target: Xfce's (with its
    # compositor), KDE Plasma's, GNOME's (mutter on X11), i3, awesome, fluxbox, icewm, MATE's
    # (marco) and Cinnamon's (muffin), with the settings schemas those last two read at start.
    packages+=(xfwm4 kwin-x11 mutter i3-wm awesome fluxbox icewm marco muffin mate-settings-daemon-common
        cinnamon-settings-daemon)
    # clang with its sanitizer and libFuzzer runtimes, for fuzzing the settings reader.
    packages+=(clang libclang-rt-14-dev)
    # Validating and building the package.
    packages+=(desktop-file-utils appstream dpkg-dev debhelper lintian man-db groff-base reuse)
fi

missing=() unfinished=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
    *' installed') ;;
    '' | *' not-installed' | *' config-files') missing+=("$p") ;;
    # Unpacked or half-configured: another apt-get at work, or one that was stopped.
    *) unfinished+=("$p") ;;
    esac
done
[ ${#unfinished[@]} -gt 0 ] && echo "Installed only in part (finished below): ${unfinished[*]}"
missing+=("${unfinished[@]}")
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
# Another apt-get at work (a second run, the system's own updates) is waited for, not failed on.
wait_lock=(-o DPkg::Lock::Timeout=600)
"${sudo[@]}" apt-get "${wait_lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
