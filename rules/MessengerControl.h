// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlProtocol.h"
#include "Result.h"

#include <QObject>

// What control from outside (the command line, scripts, the session bus) needs of the
// messenger: no windows, no message boxes.
class MessengerControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isRunning() const = 0;
    // Starts at once, as the badge does; the reason when it cannot (no sentence, unusable timing).
    virtual Result startNow() = 0;
    virtual void stop() = 0;
    virtual void pauseFor(qint64 seconds) = 0;
    virtual void resume() = 0;
    virtual MessengerStatus status() const = 0;

    Result toggle()
    {
        if (!isRunning())
            return startNow();
        stop();
        return Result::success();
    }

signals:
    // Running or not, paused or not, or the pause's end changed.
    void stateChanged();
};
