// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChoiceTables.h"

namespace {

// Fills the fixed lists of sentences, intervals, display times, hours and positions. Each builder
// adds a label and its value in the same step, so that one index serves both, and then records how
// many array slots it used. The arrays may be larger than that count, so readers must stop at it.
void buildReadySentences(ChoiceTables& t)
{
    t.readySentences = {
        QStringLiteral("I'LL BE MORE RELAXED"),
        QStringLiteral("I'LL BE FUNNIER"),
        QStringLiteral("I'LL BE MORE CREATIVE"),
        QStringLiteral("I'LL IMPROVE MY MEMORY"),
        QStringLiteral("I'M MOTIVATED"),
        QStringLiteral("I'M CONFIDENT"),
        QStringLiteral("AT NIGHT I'LL EAT LESS AND ENJOY IT"),
        QStringLiteral("I'LL STOP SNORING"),
        QStringLiteral("I ENJOY READING"),
        QStringLiteral("I DO NOT NEED TO SMOKE"),
        QStringLiteral("I'LL BECOME MORE ACTIVE"),
        QStringLiteral("I'LL LOOSE WEIGHT"),
    };
}

void buildIntervals(ChoiceTables& t)
{
    int index = 0;
    // Keeps label and value in step. The array has 31 slots and add does not check the bound, so
    // longer loops below need a larger array.
    auto add = [&](const QString& label, int seconds) {
        t.intervalLabels.append(label);
        t.intervalSeconds[index++] = static_cast<qint16>(seconds);
    };
    add(QStringLiteral("3 sec"), 3);
    add(QStringLiteral("5 sec"), 5);
    for (int s = 10; s <= 50; s += 10)
        add(QString::number(s) + QStringLiteral(" sec"), s);
    // Counted in half minutes so the loop cannot gather floating-point error;
    // QString::number ignores the locale, so 1.5 keeps its full stop.
    for (int halves = 2; halves <= 20; ++halves) {
        // Three halves give 1.5 and are stored as 90 seconds; the last, 20, gives 10 minutes or
        // 600 seconds.
        const double minutes = halves / 2.0;
        add(QString::number(minutes, 'g', 4) + QStringLiteral(" min"), halves * 30);
    }
    // 26 here: 2 single entries, 5 tens of seconds and 19 half-minute steps.
    t.intervalCount = index;
}

void buildDisplayTimes(ChoiceTables& t)
{
    int index = 0;
    t.displayTimesMs[index++] = 10;
    t.displayTimeLabels.append(QStringLiteral("10 ms"));
    for (int ms = 50; ms <= 750; ms += 50) {
        t.displayTimesMs[index++] = static_cast<qint16>(ms);
        t.displayTimeLabels.append(QString::number(ms) + QStringLiteral(" ms"));
    }
    // 16 here: the 10 ms entry and 15 steps from 50 to 750.
    t.displayTimeCount = index;
}

QString hourText(int h)
{
    return h < 10 ? QStringLiteral("0") + QString::number(h) : QString::number(h);
}

// Hour 7 becomes the label "07:00 H" and the time "07:00:00". Only slots 0 to 23 are filled; the
// 25th stays an empty string.
void buildHours(std::array<QString, 25>& times, QStringList& labels)
{
    for (int h = 0; h <= 23; ++h) {
        labels.append(hourText(h) + QStringLiteral(":00 H"));
        times[h] = hourText(h) + QStringLiteral(":00:00");
    }
}

} // namespace

ChoiceTables buildChoiceTables()
{
    ChoiceTables t;
    buildReadySentences(t);
    buildIntervals(t);
    buildDisplayTimes(t);
    buildHours(t.fromTimes, t.fromHourLabels);
    buildHours(t.toTimes, t.toHourLabels);
    // Has to match the loop in buildHours, which does not count for itself.
    t.hourCount = 24;
    t.positionLabels = {
        QStringLiteral("Screen Center"),
        QStringLiteral("Top Left Corner"),
        QStringLiteral("Top Right Corner"),
        QStringLiteral("Buttom Left Corner"),
        QStringLiteral("Buttom Right Corner"),
        QStringLiteral("Random"),
    };
    return t;
}
