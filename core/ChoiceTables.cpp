/*
 * Fills the value tables behind the settings lists and the labels shown for them. Each delay,
 * duration and hour is stored at the same index as its label, so a list position serves directly
 * as a table index. Those arrays have more room than is used, so the counts, not the array sizes,
 * bound a valid index.
 */
#include "ChoiceTables.h"

namespace {

void BuildSuggestions(ChoiceTables& t)
{
    t.Suggestions = {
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

void BuildDelays(ChoiceTables& t)
{
    int index = 0;
    // Writes value and label in one step so the two cannot get out of line. The array write is
    // unchecked: 26 of the 31 slots are used.
    auto add = [&](const QString& label, int seconds) {
        t.delayLabels.append(label);
        t.Delays[index++] = static_cast<qint16>(seconds);
    };
    add(QStringLiteral("3 sec"), 3);
    add(QStringLiteral("5 sec"), 5);
    for (int s = 10; s <= 50; s += 10)
        add(QString::number(s) + QStringLiteral(" sec"), s);
    // Counted in half minutes so the loop cannot gather floating-point error;
    // QString::number ignores the locale, so 1.5 keeps its full stop.
    for (int halves = 2; halves <= 20; ++halves) {
        // For example, halves = 3 gives "1.5 min" and 3 * 30 = 90 seconds; the last, 20, gives "10
        // min" and 600.
        const double minutes = halves / 2.0;
        add(QString::number(minutes, 'g', 4) + QStringLiteral(" min"), halves * 30);
    }
    t.delayCount = index;
}

void BuildDurations(ChoiceTables& t)
{
    int index = 0;
    t.Durations[index++] = 10;
    t.durationLabels.append(QStringLiteral("10 ms"));
    for (int ms = 50; ms <= 750; ms += 50) {
        t.Durations[index++] = static_cast<qint16>(ms);
        t.durationLabels.append(QString::number(ms) + QStringLiteral(" ms"));
    }
    t.durationCount = index;
}

QString HourText(int h)
{
    // The zero matters beyond looks: TimeOfDayAllows compares these texts, and "9" would sort
    // after "10".
    return h < 10 ? QStringLiteral("0") + QString::number(h) : QString::number(h);
}

void BuildHours(std::array<QString, 25>& times, QStringList& labels)
{
    for (int h = 0; h <= 23; ++h) {
        labels.append(HourText(h) + QStringLiteral(":00 H"));
        times[h] = HourText(h) + QStringLiteral(":00:00");
    }
}

} // namespace

ChoiceTables BuildChoiceTables()
{
    ChoiceTables t;
    BuildSuggestions(t);
    BuildDelays(t);
    BuildDurations(t);
    BuildHours(t.FromTimes, t.fromLabels);
    BuildHours(t.ToTimes, t.toLabels);
    // Indexes 0 to 23 are filled; slot 24 stays an empty string and must remain out of reach.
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
