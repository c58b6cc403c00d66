// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

class SeenCounts;

// The count of the flashes seen, as the command line and the bus give it: today's, each of the
// last `days` days (today the last), and the most shown sentences over those days.
namespace SeenReport {

constexpr int MostShown = 10;

// {"today":N,"days":[{"date":"YYYY-MM-DD","count":N},...],"mostShown":[{"sentence":"...","count":N},...]}
QByteArray json(const SeenCounts& counts, const QDate& today, int days);
// The same as lines for people: "today: N", a line a day, then the sentences.
QString text(const SeenCounts& counts, const QDate& today, int days);

} // namespace SeenReport
