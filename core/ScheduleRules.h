#pragma once

#include <QDate>
#include <QString>
#include <QTime>

struct AppliedSettings;
struct ChoiceTables;

namespace ScheduleRules {

// Counts one tick; true when the count has passed the interval (and was reset).
bool CountTick(qint16& tickCount, qint16 delaySeconds);

// "HH:MM:SS", 24-hour clock, compared character by character with the hour tables.
QString TimeText(const QTime& time);

bool TimeOfDayAllows(const AppliedSettings& applied, const ChoiceTables& tables, const QTime& now);
bool NextDayAllows(const AppliedSettings& applied, const QDate& startDate, const QDate& today);

// A bar with no display time would never hide, and a zero interval would flash every tick.
bool TimingUsable(const AppliedSettings& applied);

} // namespace ScheduleRules
