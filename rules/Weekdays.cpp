// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Weekdays.h"

#include <QStringList>

namespace Weekdays {

namespace {
const char* const Names[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
}

// Any number outside 1 to 7 gives a null string instead of reading past Names.
QString name(int dayOfWeek)
{
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QLatin1String(Names[dayOfWeek - 1]) : QString();
}

// Walks the bits from Monday up, so 0x15 (bits 0, 2 and 4) gives "mon,wed,fri".
QString toText(Mask days)
{
    QStringList names;
    for (int day = 1; day <= 7; ++day)
        if (days >> (day - 1) & 1)
            names.append(name(day));
    return names.join(QLatin1Char(','));
}

std::optional<Mask> fromText(const QString& text)
{
    Mask days = 0;
    for (const QString& word : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString wanted = word.trimmed().toLower();
        int day = 1;
        while (day <= 7 && wanted != name(day))
            ++day;
        if (day > 7)
            return std::nullopt;
        // Setting a bit twice changes nothing, so repeats are allowed: "wed,mon,mon" gives 4 | 1 =
        // 5.
        days |= Mask(1u << (day - 1));
    }
    // Reached with no bit set when every part was skipped, as for "" or ",".
    if (days == 0)
        return std::nullopt;
    return days;
}

} // namespace Weekdays
