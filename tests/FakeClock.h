// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Clock.h"

#include <QDateTime>

// The steady clock goes with the wall clock unless a test sets the wall clock apart from it
// (a user's change of the time: set the wall clock and add the change's opposite to
// steadyApartMs).
class FakeClock final : public Clock {
public:
    QTime timeOfDay() const override { return time; }
    QDate today() const override { return date; }
    qint64 steadyMs() const override { return QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch() + steadyApartMs; }

    QTime time{12, 0, 0};
    QDate date{2026, 12, 22};
    qint64 steadyApartMs = 0;
};
