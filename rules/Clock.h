// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDeadlineTimer>
#include <QTime>

// The local time, and a steady clock that no change of the wall clock or the time zone moves, are
// read only through this, so tests can set them.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QTime timeOfDay() const = 0;
    virtual QDate today() const = 0;
    // Milliseconds on a steady clock of the system's, from a start of its own.
    virtual qint64 steadyMs() const = 0;
};

class SystemClock final : public Clock {
public:
    QTime timeOfDay() const override { return QTime::currentTime(); }
    QDate today() const override { return QDate::currentDate(); }
    qint64 steadyMs() const override { return QDeadlineTimer::current(Qt::PreciseTimer).deadline(); }
};
