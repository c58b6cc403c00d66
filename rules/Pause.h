// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Why due ticks show nothing for a while. A pause on request ends by itself at its time; the
// locked screen, a full-screen window, the user's being away, the desktop's do-not-disturb and an
// application's keeping the screen awake last as long as they are so.
enum class PauseReason { None, Request, Locked, FullScreen, Away, DoNotDisturb, KeptAwake };

// "request", "locked", "fullscreen", "idle", "dnd", "awake", or empty
QString pauseReasonName(PauseReason reason);
// For a person: "paused until 14:30" (a date when it ends on another day), "paused while the
// screen is locked", "paused over a full-screen window", "paused while you are away", "paused
// while do not disturb is on", "paused while the screen is kept awake"; empty when not paused.
QString pauseText(PauseReason reason, const QDateTime& until, const QDateTime& now);

// A pause the user asked for, kept on the steady clock: a pause of 90 s lasts 90 s whatever the
// wall clock or the time zone does meanwhile.
class RequestedPause {
public:
    void pauseUntil(qint64 steadyMs) { m_untilMs = steadyMs; }
    void resume() { m_untilMs.reset(); }
    bool isPaused(qint64 nowSteadyMs) const { return m_untilMs && nowSteadyMs < *m_untilMs; }
    // The end on the steady clock; only while isPaused().
    qint64 untilMs() const { return m_untilMs.value_or(0); }

    // The next local midnight after now: "until tomorrow".
    static QDateTime tomorrow(const QDateTime& now);

private:
    std::optional<qint64> m_untilMs;
};
