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

QDateTime RequestedPause::tomorrow(const QDateTime& now)
{
    return QDateTime(now.date().addDays(1), QTime(0, 0), now.timeZone());
}
