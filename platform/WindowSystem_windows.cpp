// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenGuard.h"
#include "TrayWatch.h"
#include "WindowSystem.h"
#include "WindowsRefreshClock.h"
#include "WindowsScreenGuard.h"
#include "rules/RefreshClock.h"

#include <QCursor>
#include <QString>
#include <QWindow>
#include <cstdio>

// The Win32 API first, as the headers after it need.
// clang-format off
#include <windows.h>
#include <dwmapi.h>
// clang-format on

namespace WindowSystem {

namespace {

HWND handleOf(QWindow* window)
{
    return window && window->handle() ? reinterpret_cast<HWND>(window->winId()) : nullptr;
}

// Above every window, topmost ones raised since the last show included, without moving, sizing
// or activating it.
void makeTopmost(HWND window)
{
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace

// The desktop compositor takes what was painted at its next frame; waiting for that frame makes
// what follows come after the drawing is on the screen.
void flush() { }

void sync()
{
    DwmFlush();
}

std::optional<RefreshStamp> syncStamped()
{
    sync();
    return std::nullopt;
}

bool displayAnswers()
{
    return true;
}

// Qt's own show and hide cost nothing extra here (no window manager to tell, no round trips).
bool setMapped(QWindow*, bool)
{
    return false;
}

void raiseToTop(QWindow* window)
{
    if (HWND handle = handleOf(window))
        makeTopmost(handle);
}

bool standReady(QWindow*)
{
    return false;
}

void finishStandingReady(QWindow*) { }

void onlyExposures(QWindow*) { }

// Windows minimizes a window whatever its title bar shows.
void letMinimize(QWindow*) { }

bool managerMinimizes()
{
    return true;
}

void keepApart(QWindow* window)
{
    HWND handle = handleOf(window);
    if (!handle)
        return;
    // A tool window stays out of the taskbar and Alt+Tab; one that never activates keeps the
    // focus where it was when clicked.
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    const LONG_PTR wanted = (style | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE) & ~LONG_PTR(WS_EX_APPWINDOW);
    if (wanted != style)
        SetWindowLongPtrW(handle, GWL_EXSTYLE, wanted);
    makeTopmost(handle);
}

QPoint pointerPosition()
{
    return QCursor::pos();
}

void reachStartingConsole()
{
    // Output already redirected (to a file, a pipe) is left where it goes.
    const DWORD type = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE));
    if (type != FILE_TYPE_UNKNOWN || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

QString backendName()
{
    return QStringLiteral("windows");
}

bool choosePlatform(QString&)
{
    return true;
}

std::unique_ptr<RefreshClock> createRefreshClock()
{
    return WindowsRefreshClock::open();
}

// Qt tells whether a notification area is there.
std::unique_ptr<TrayWatch> createTrayWatch()
{
    return nullptr;
}

std::unique_ptr<ScreenGuard> createScreenGuard()
{
    return std::make_unique<WindowsScreenGuard>();
}

} // namespace WindowSystem
