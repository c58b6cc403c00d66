#include "ScheduleRules.h"

#include "ChoiceTables.h"
#include "Settings.h"

namespace ScheduleRules {

bool countTick(qint16& tickCount, qint16 intervalSeconds)
{
    if (tickCount < INT16_MAX)
        ++tickCount;
    if (tickCount > intervalSeconds) {
        tickCount = 0;
        return true;
    }
    return false;
}

QString timeText(const QTime& time)
{
    return QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second());
}

bool timeOfDayAllows(const AppliedSettings& settings, const ChoiceTables& tables, const QTime& now)
{
    if (settings.wholeDay)
        return true;
    if (settings.fromHourIndex < 0 || settings.fromHourIndex >= tables.hourCount || settings.toHourIndex < 0
        || settings.toHourIndex >= tables.hourCount)
        return false;
    const QString text = timeText(now);
    return tables.fromTimes[settings.fromHourIndex] < text && text < tables.toTimes[settings.toHourIndex];
}

bool nextDayAllows(const AppliedSettings& settings, const QDate& startDate, const QDate& today)
{
    return settings.restartNextDay || today == startDate;
}

bool timingUsable(const AppliedSettings& settings)
{
    return settings.intervalSeconds > 0 && settings.displayTimeMs > 0;
}

} // namespace ScheduleRules
