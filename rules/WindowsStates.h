// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What Windows' answers about the session, the shell and the last input mean for a flash, as
// numbers (the values of Windows' own constants), so that they are tested anywhere.
namespace WindowsStates {

// WTS_CONNECTSTATE_CLASS: WTSActive.
constexpr quint32 SessionActive = 0;
// QUERY_USER_NOTIFICATION_STATE.
enum NotificationState : int {
    NotPresent = 1, // a screen saver runs, the machine is locked, or fast user switching is on
    Busy = 2, // a full-screen application runs
    FullScreenDirect3D = 3,
    PresentationMode = 4,
    AcceptsNotifications = 5,
    QuietTime = 6,
    StoreApp = 7,
};

// The session is not on the screen: another session holds it (fast user switching, a closed
// remote desktop), or the desktop that takes the input is not the user's (locked, the secure
// desktop of a password prompt): `inputDesktop` is its name, empty where it cannot be opened.
inline bool sessionHidden(quint32 connectState, const QString& inputDesktop)
{
    return connectState != SessionActive || inputDesktop.compare(QLatin1String("Default"), Qt::CaseInsensitive) != 0;
}

// A game, a full-screen program or a presentation is in front.
constexpr bool fullScreenInFront(int state)
{
    return state == Busy || state == FullScreenDirect3D || state == PresentationMode;
}

// Milliseconds since the last input, on the 32-bit tick count that wraps every 49.7 days.
constexpr qint64 idleMs(quint32 nowTicks, quint32 lastInputTicks)
{
    return static_cast<quint32>(nowTicks - lastInputTicks);
}

} // namespace WindowsStates
