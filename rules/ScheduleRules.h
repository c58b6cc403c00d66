// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

struct AppliedSettings;
struct ChoiceTables;

namespace ScheduleRules {

// Counts one tick; true when the count has passed the interval (and was reset).
bool countTick(qint16& tickCount, qint16 intervalSeconds);

// Strictly between the start and end hours, to the second; no wrap past midnight.
bool timeOfDayAllows(const AppliedSettings& settings, const ChoiceTables& tables, const QTime& now);
bool nextDayAllows(const AppliedSettings& settings, const QDate& startDate, const QDate& today);

// A bar with no display time would never hide, and a zero interval would flash every tick.
bool timingUsable(const AppliedSettings& settings);

} // namespace ScheduleRules
