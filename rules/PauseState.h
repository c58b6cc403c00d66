// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Pause.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

class Clock;

// Whether the messenger is paused and why: a pause the user asked for, which ends by itself, or
// what the screen showed when a flash was last about to show (a locked screen, a full-screen
// window), which lasts until the screen is looked at again.
class PauseState final : public QObject {
    Q_OBJECT
public:
    explicit PauseState(const Clock& clock, QObject* parent = nullptr);

    void pauseFor(qint64 seconds);
    void pauseUntilTomorrow();
    // Ends a pause on request; the screen's reasons stand until it is looked at again.
    void resume();
    // Stop ends every pause.
    void clear();

    PauseReason reason() const { return m_reason; }
    // The end of a pause on request in the local time of now (a change of zone since shows it in
    // the new one); invalid when there is none.
    QDateTime until() const;
    bool isPausedOnRequest() const;
    // As the status line and the tray say it; empty when not paused.
    QString text() const;

    // A due tick has come: a pause on request holds it back, or has ended since.
    PauseReason noteDueTick();
    // What the screen showed when a flash was about to show.
    void noteScreen(PauseReason reason);

signals:
    // The reason or the end of the pause changed.
    void changed();

private:
    QDateTime now() const;
    void setReason(PauseReason reason);

    const Clock& m_clock;
    RequestedPause m_requested;
    PauseReason m_reason = PauseReason::None;
    qint64 m_announcedEndMs = 0;
    QTimer m_endTimer;
};
