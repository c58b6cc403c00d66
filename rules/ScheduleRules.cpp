// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScheduleRules.h"

#include "ChoiceTables.h"
#include "Settings.h"

namespace ScheduleRules {

bool countTick(qint16& tickCount, qint16 intervalSeconds)
{
    // Stops at the top of qint16 instead of overflowing.
    if (tickCount < INT16_MAX)
        ++tickCount;
    // Past the interval, not at it: an interval of 60 is due on the 61st tick, which is the count
    // Scheduler::ticksPerDue() plans with.
    if (tickCount > intervalSeconds) {
        tickCount = 0;
        return true;
    }
    return false;
}

bool timeOfDayAllows(const AppliedSettings& settings, const ChoiceTables& tables, const QTime& now)
{
    if (settings.wholeDay)
        return true;
    // An index outside the table, such as a negative one, allows no flash and is never used to
    // read it.
    if (settings.fromHourIndex < 0 || settings.fromHourIndex >= tables.hourCount || settings.toHourIndex < 0
        || settings.toHourIndex >= tables.hourCount)
        return false;
    // To the second, as the clock's "HH:MM:SS" text reads it.
    const QTime second(now.hour(), now.minute(), now.second());
    const QString format = QStringLiteral("HH:mm:ss");
    // With a start of 09:00:00, 09:00:00.500 is cut to 09:00:00 and still refused; 09:00:01 is the
    // first second allowed.
    return QTime::fromString(tables.fromTimes[settings.fromHourIndex], format) < second
        && second < QTime::fromString(tables.toTimes[settings.toHourIndex], format);
}

bool nextDayAllows(const AppliedSettings& settings, const QDate& startDate, const QDate& today)
{
    // Without the restart, flashes end at midnight after the start date.
    return settings.restartNextDay || today == startDate;
}

bool timingUsable(const AppliedSettings& settings)
{
    return settings.intervalSeconds > 0 && settings.displayTimeMs > 0;
}

} // namespace ScheduleRules
