// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeenReport.h"

#include "SeenCounts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace SeenReport {

// Turns the counts into a compact JSON object or into plain lines. Both forms draw on countOn(),
// lastDays() and mostShown() with the same arguments, so they give the same numbers, and neither
// changes the counts. The range of `days` is held by SeenCounts, so 0 still gives today alone.
QByteArray json(const SeenCounts& counts, const QDate& today, int days)
{
    QJsonArray perDay;
    for (const SeenCounts::DayCount& day : counts.lastDays(today, days))
        perDay.append(
            QJsonObject{{QStringLiteral("date"), day.day.toString(Qt::ISODate)}, {QStringLiteral("count"), day.count}});
    QJsonArray most;
    for (const SeenCounts::SentenceCount& sentence : counts.mostShown(today, days, MostShown))
        most.append(
            QJsonObject{{QStringLiteral("sentence"), sentence.sentence}, {QStringLiteral("count"), sentence.count}});
    const QJsonObject object{{QStringLiteral("today"), counts.countOn(today)}, {QStringLiteral("days"), perDay},
        {QStringLiteral("mostShown"), most}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString text(const SeenCounts& counts, const QDate& today, int days)
{
    QString out = QStringLiteral("today: %1\n").arg(counts.countOn(today));
    for (const SeenCounts::DayCount& day : counts.lastDays(today, days))
        out += QStringLiteral("%1 %2\n").arg(day.day.toString(Qt::ISODate)).arg(day.count);
    const QList<SeenCounts::SentenceCount> most = counts.mostShown(today, days, MostShown);
    // No heading without sentences under it; json() gives an empty array instead.
    if (!most.isEmpty())
        out += QStringLiteral("most shown:\n");
    // The count is padded to six places. The sentence is put in last, so that a "%1" within it is
    // not taken for a place marker.
    for (const SeenCounts::SentenceCount& sentence : most)
        out += QStringLiteral("%1 %2\n").arg(sentence.count, 6).arg(sentence.sentence);
    return out;
}

} // namespace SeenReport
