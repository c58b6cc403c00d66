#include "Pause.h"

#include <QTimeZone>

QString pauseReasonName(PauseReason reason)
{
    switch (reason) {
    case PauseReason::Request:
        return QStringLiteral("request");
    case PauseReason::Locked:
        return QStringLiteral("locked");
    case PauseReason::FullScreen:
        return QStringLiteral("fullscreen");
    case PauseReason::None:
        break;
    }
    return {};
}

QString pauseConditionText(PauseReason reason)
{
    if (reason == PauseReason::Locked)
        return QStringLiteral("paused while the screen is locked");
    if (reason == PauseReason::FullScreen)
        return QStringLiteral("paused over a full-screen window");
    return {};
}

QDateTime RequestedPause::tomorrow(const QDateTime& now)
{
    return QDateTime(now.date().addDays(1), QTime(0, 0), now.timeZone());
}
