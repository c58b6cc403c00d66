// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowsScreenGuard.h"

#include "rules/WindowsStates.h"

// The Win32 API first, as the headers after it need.
// clang-format off
#include <windows.h>
#include <shellapi.h>
#include <wtsapi32.h>
// clang-format on

bool WindowsScreenGuard::screenLocked(const QRect&)
{
    quint32 connectState = WindowsStates::SessionActive;
    WTS_CONNECTSTATE_CLASS* state = nullptr;
    DWORD size = 0;
    if (WTSQuerySessionInformationW(
            WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION, WTSConnectState, reinterpret_cast<LPWSTR*>(&state), &size)
        && state) {
        connectState = static_cast<quint32>(*state);
        WTSFreeMemory(state);
    }
    // The desktop that takes the keyboard: the user's own, unless the screen is locked or a
    // secure prompt is up (then it cannot even be opened).
    QString desktopName;
    if (HDESK desktop = OpenInputDesktop(0, FALSE, DESKTOP_READOBJECTS)) {
        wchar_t name[64] = {};
        DWORD needed = 0;
        if (GetUserObjectInformationW(desktop, UOI_NAME, name, sizeof(name) - sizeof(wchar_t), &needed))
            desktopName = QString::fromWCharArray(name);
        CloseDesktop(desktop);
    }
    return WindowsStates::sessionHidden(connectState, desktopName);
}

bool WindowsScreenGuard::fullScreenInFront(const QRect&)
{
    QUERY_USER_NOTIFICATION_STATE state = QUNS_ACCEPTS_NOTIFICATIONS;
    return SUCCEEDED(SHQueryUserNotificationState(&state)) && WindowsStates::fullScreenInFront(state);
}

std::optional<bool> WindowsScreenGuard::userAway(qint64 idleMs)
{
    LASTINPUTINFO last{};
    last.cbSize = sizeof(last);
    if (!GetLastInputInfo(&last))
        return std::nullopt;
    // Both in the 32-bit tick count, which wraps after 49.7 days: the difference is right across it.
    return WindowsStates::idleMs(GetTickCount(), last.dwTime) >= idleMs;
}
