// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pause.h"

#include <QTimeZone>

// Puts a pause into words and finds the midnight that can end one. The name and the sentence come
// from two separate switches over the same reason, so a new reason needs a case in both; without
// one it yields the empty string that also stands for no pause. Only a pause on request uses the
// two times.
QString pauseReasonName(PauseReason reason)
{
    switch (reason) {
    case PauseReason::Request:
        return QStringLiteral("request");
    case PauseReason::Locked:
        return QStringLiteral("locked");
    case PauseReason::FullScreen:
        return QStringLiteral("fullscreen");
    case PauseReason::Away:
        return QStringLiteral("idle");
    case PauseReason::DoNotDisturb:
        return QStringLiteral("dnd");
    case PauseReason::KeptAwake:
        return QStringLiteral("awake");
    case PauseReason::None:
        break;
    }
    return {};
}

QString pauseText(PauseReason reason, const QDateTime& until, const QDateTime& now)
{
    switch (reason) {
    case PauseReason::Request: {
        // The dates are compared, not the hours left: at 23:50 a pause until 00:10 shows its date.
        const QString format
            = until.date() == now.date() ? QStringLiteral("HH:mm") : QStringLiteral("yyyy-MM-dd HH:mm");
        return QStringLiteral("paused until %1").arg(until.toString(format));
    }
    case PauseReason::Locked:
        return QStringLiteral("paused while the screen is locked");
    case PauseReason::FullScreen:
        return QStringLiteral("paused over a full-screen window");
    case PauseReason::Away:
        return QStringLiteral("paused while you are away");
    case PauseReason::DoNotDisturb:
        return QStringLiteral("paused while do not disturb is on");
    case PauseReason::KeptAwake:
        return QStringLiteral("paused while the screen is kept awake");
    case PauseReason::None:
        break;
    }
    return {};
}

QDateTime RequestedPause::tomorrow(const QDateTime& now)
{
    // Built from the calendar date, not by adding 24 hours, since a day with a clock change is
    // shorter or longer.
    return QDateTime(now.date().addDays(1), QTime(0, 0), now.timeZone());
}
