// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The days of the week on which flashes come: bit 0 is Monday, bit 6 Sunday.
namespace Weekdays {

using Mask = quint8;
inline constexpr Mask Every = 0x7f;

inline bool allows(Mask days, const QDate& date)
{
    return date.isValid() && (days >> (date.dayOfWeek() - 1) & 1);
}

// "mon", "tue", ... for Qt's day of the week (1 = Monday).
QString name(int dayOfWeek);

// "mon,tue,wed,thu,fri,sat,sun", in that order.
QString toText(Mask days);
// Any order, any case, spaces allowed; empty for an unknown name or no day at all.
std::optional<Mask> fromText(const QString& text);

} // namespace Weekdays
