// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/RefreshClock.h"

#include <QPoint>
#include <memory>
#include <optional>

class QString;
class QWindow;
class ScreenGuard;
class TrayWatch;

// The few effects Qt's window flags do not give; one implementation per platform, chosen by the build.
namespace WindowSystem {

// Sends buffered drawing to the display now, without handling any event: needed where the
// program paints and then blocks on purpose.
void flush();

// Whether the display the program's windows are on still answers (XWayland ends with its
// compositor); true where there is nothing to ask.
bool displayAnswers();

// Sends buffered drawing and waits until the display has handled it, so that what follows
// happens after the drawing is on the screen.
void sync();

// The same, and the refresh counter as the display answered a question asked just behind the
// drawing (its count, and its time on the refresh clock's time base); none where it cannot.
std::optional<RefreshStamp> syncStamped();

// Maps or unmaps an unmanaged window that Qt has shown once, without going through show() and
// hide() again: Qt's show() rewrites window-manager hints and waits on the display three times,
// none of which a window the window manager never sees needs. Qt keeps taking the window for
// visible. False where the window system cannot; show() and hide() are then for the caller.
// Under a compositing manager (which may draw a newly mapped window late, or never again after a
// change while unmapped), a window hidden by setMapped() stays mapped with an empty shape
// instead, so that the next show is drawn at the next refresh.
bool setMapped(QWindow* window, bool mapped);

// Puts a window that is about to show above every other, topmost ones raised since its last show
// included, without moving, sizing or activating it: at each show, where Qt's raise() does not.
void raiseToTop(QWindow* window);

// Makes a window ready before its first show: given an empty shape, so that show() maps it
// unseen and everything a first show costs (Qt's hints and round trips, the first drawing, a
// compositor's first look at the window: 4 to 7 ms, the best part of a refresh at 144 Hz) is paid
// before any flash. False where the window system cannot.
bool standReady(QWindow* window);
// Once such a window is drawn unseen: unmapped and its shape given back, except under a
// compositing manager; there it stays mapped with its empty shape.
void finishStandingReady(QWindow* window);

// Asks the display to tell a window of ours that is never managed, never takes input and is
// mapped by setMapped() only of its exposures alone: no map, unmap or configure notifications,
// each of which would wake the program twice a flash for nothing.
void onlyExposures(QWindow* window);

// Lets the window manager minimize a window whose title bar shows no minimize button: Qt takes the
// minimize function away with the button, and some window managers (mutter) then refuse to minimize
// it at all, the program's own requests and a minimized start included. Once the window exists.
void letMinimize(QWindow* window);

// Whether the window manager minimizes windows at all (a tiling one such as i3 does not).
bool managerMinimizes();

// Keeps a small always-shown window of the program's out of task bars and pagers, and in a group
// of its own, so that no window manager hides it along with the program's other windows (KWin
// hides a utility window while its group is not active). Before each show.
void keepApart(QWindow* window);

// Where the pointer is now, in the virtual desktop's device-independent pixels. Asked of the
// display: Qt's own answer can be the place of the last event it saw, which under XWayland may
// lag far behind.
QPoint pointerPosition();

// Lets the command line's output and errors reach the console the program was started from,
// where they would go nowhere otherwise (a Windows program without a console of its own). Before
// anything is printed.
void reachStartingConsole();

// The window system's name as the status tells it when the layer shell is not in use: "x11" or
// "windows".
QString backendName();

// Chooses the window system before the application starts. Returns false, with the reason,
// when none that can keep the bar on top and away from the focus is available.
bool choosePlatform(QString& reason);

// The display's refresh counter, or null where the window system offers none.
std::unique_ptr<RefreshClock> createRefreshClock();

// Follows the system tray as it comes and goes, or null where the window system cannot tell.
std::unique_ptr<TrayWatch> createTrayWatch();

// Tells a locked screen and a full-screen window in front, or null where it cannot.
std::unique_ptr<ScreenGuard> createScreenGuard();

} // namespace WindowSystem
