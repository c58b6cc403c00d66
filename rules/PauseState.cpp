// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PauseState.h"

#include "Clock.h"
#include "Logging.h"

#include <algorithm>

// Keeps one current reason for a pause and announces its changes. The end of a requested pause is
// held on the steady clock, and the wall clock serves only to show it or to find midnight. Each
// change goes through setReason(), which also runs the end timer, so the requested end must be set
// or dropped before that call.
PauseState::PauseState(const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
    m_endTimer.setObjectName(QStringLiteral("pauseEndTimer"));
    m_endTimer.setSingleShot(true);
    // A long pause is waited for in steps of at most a day: a timer takes no more.
    connect(&m_endTimer, &QTimer::timeout, this, [this] {
        // With time left, setting the same reason again starts the next step without a signal: 30
        // hours run as 24, then 6.
        if (m_reason == PauseReason::Request)
            setReason(isPausedOnRequest() ? PauseReason::Request : PauseReason::None);
    });
}

QDateTime PauseState::now() const
{
    return QDateTime(m_clock.today(), m_clock.timeOfDay());
}

bool PauseState::isPausedOnRequest() const
{
    return m_requested.isPaused(m_clock.steadyMs());
}

QDateTime PauseState::until() const
{
    if (m_reason != PauseReason::Request || !isPausedOnRequest())
        return {};
    // With 90000 ms left on the steady clock, this is the wall time 90 seconds from now.
    return now().addMSecs(m_requested.untilMs() - m_clock.steadyMs());
}

void PauseState::pauseFor(qint64 seconds)
{
    m_requested.pauseUntil(m_clock.steadyMs() + seconds * 1000);
    setReason(PauseReason::Request);
}

void PauseState::pauseUntilTomorrow()
{
    const QDateTime from = now();
    m_requested.pauseUntil(m_clock.steadyMs() + from.msecsTo(RequestedPause::tomorrow(from)));
    setReason(PauseReason::Request);
}

void PauseState::resume()
{
    m_requested.resume();
    // A reason noted from the screen is left alone here, unlike in clear().
    if (m_reason == PauseReason::Request)
        setReason(PauseReason::None);
}

void PauseState::clear()
{
    m_requested.resume();
    setReason(PauseReason::None);
}

QString PauseState::text() const
{
    return pauseText(m_reason, until(), now());
}

PauseReason PauseState::noteDueTick()
{
    // The end may have passed before the timer's event ran, so the reason is corrected here too.
    // None is returned even while a screen's reason is still set.
    if (isPausedOnRequest())
        setReason(PauseReason::Request);
    else if (m_reason == PauseReason::Request)
        setReason(PauseReason::None);
    return isPausedOnRequest() ? PauseReason::Request : PauseReason::None;
}

void PauseState::noteScreen(PauseReason reason)
{
    // A running request outranks what the screen shows.
    if (!isPausedOnRequest())
        setReason(reason);
}

void PauseState::setReason(PauseReason reason)
{
    if (reason == PauseReason::Request) {
        const qint64 left = m_requested.untilMs() - m_clock.steadyMs();
        // The clamp keeps the value within an int, and an end already past becomes 0.
        m_endTimer.start(static_cast<int>(std::clamp<qint64>(left, 0, 24LL * 3600 * 1000)));
    } else {
        m_endTimer.stop();
    }
    // A new end of the same pause is news too.
    const qint64 endMs = reason == PauseReason::Request ? m_requested.untilMs() : 0;
    if (reason == m_reason && endMs == m_announcedEndMs)
        return;
    // Both are stored before the signal, so a slot that reads the state or sets it again meets the
    // new values.
    m_reason = reason;
    m_announcedEndMs = endMs;
    qCDebug(lcPause) << "pause:" << (reason == PauseReason::None ? QStringLiteral("none") : pauseReasonName(reason))
                     << until();
    emit changed();
}
