/*
 * Decides from the caller's settings, tables and times whether a flash is due and allowed; the
 * functions keep no state of their own.
 */
#include "ScheduleRules.h"

#include "ChoiceTables.h"
#include "Records.h"

namespace ScheduleRules {

bool CountTick(qint16& tickCount, qint16 delaySeconds)
{
    if (tickCount < INT16_MAX)
        ++tickCount;
    // Strictly greater, so a delay of 5 is due on the sixth tick, about 5.5 s at 910 ms a tick.
    if (tickCount > delaySeconds) {
        tickCount = 0;
        return true;
    }
    return false;
}

QString TimeText(const QTime& time)
{
    return QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second());
}

bool TimeOfDayAllows(const AppliedSettings& applied, const ChoiceTables& tables, const QTime& now)
{
    if (applied.WholeDay)
        return true;
    if (applied.FromIndex < 0 || applied.FromIndex >= tables.hourCount || applied.ToIndex < 0
        || applied.ToIndex >= tables.hourCount)
        return false;
    const QString text = TimeText(now);
    // Both ends are excluded: from 08:00:00 to 18:00:00, 08:00:01 passes but 18:00:00 does not.
    return tables.FromTimes[applied.FromIndex] < text && text < tables.ToTimes[applied.ToIndex];
}

bool NextDayAllows(const AppliedSettings& applied, const QDate& startDate, const QDate& today)
{
    return applied.AutoRestart || today == startDate;
}

bool TimingUsable(const AppliedSettings& applied)
{
    return applied.DelaySeconds > 0 && applied.DurationMs > 0;
}

} // namespace ScheduleRules
