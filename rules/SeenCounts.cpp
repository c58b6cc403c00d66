// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeenCounts.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace {

// A sentence as a line of the file: one line, nothing that would end it early.
QString asLine(const QString& sentence)
{
    // Cut here before it becomes a key, so two sentences alike up to `MaxSentenceChars` share one
    // count.
    QString line = sentence.left(SeenCounts::MaxSentenceChars);
    for (QChar& c : line) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return line;
}

// The test subtracts instead of adding, so it cannot overflow itself as long as `b` is not
// negative. With `a` at 2147483647 and `b` at 1, `a` exceeds 2147483646 and the maximum is
// returned.
int saturatedAdd(int a, int b)
{
    return a > std::numeric_limits<int>::max() - b ? std::numeric_limits<int>::max() : a + b;
}

} // namespace

void SeenCounts::add(const QDate& day, const QString& sentence)
{
    // An invalid date has no text form, so its day line could not be read back.
    if (!day.isValid())
        return;
    Day& counts = m_days[day];
    counts.total = saturatedAdd(counts.total, 1);
    int& count = counts.sentences[asLine(sentence)];
    count = saturatedAdd(count, 1);
    // May erase entries, so `counts` and `count` must not be used after it.
    trim();
}

// Merging the same record twice changes nothing, which suits copies that overlap: 5 here and 3
// there stay 5, where `addAll` would make 8.
void SeenCounts::keepLarger(const SeenCounts& other)
{
    for (const auto& [day, theirs] : other.m_days) {
        Day& ours = m_days[day];
        ours.total = std::max(ours.total, theirs.total);
        for (const auto& [sentence, count] : theirs.sentences) {
            int& kept = ours.sentences[sentence];
            kept = std::max(kept, count);
        }
    }
    trim();
}

// For records of different flashes: a second call with the same record counts its flashes again.
void SeenCounts::addAll(const SeenCounts& other)
{
    for (const auto& [day, theirs] : other.m_days) {
        Day& ours = m_days[day];
        ours.total = saturatedAdd(ours.total, theirs.total);
        for (const auto& [sentence, count] : theirs.sentences) {
            int& kept = ours.sentences[sentence];
            kept = saturatedAdd(kept, count);
        }
    }
    trim();
}

int SeenCounts::countOn(const QDate& day) const
{
    // Looked up with `find`, so that asking about a day does not create an empty one, which would
    // take up one of the `KeptDays` places.
    const auto found = m_days.find(day);
    return found == m_days.end() ? 0 : found->second.total;
}

QList<SeenCounts::DayCount> SeenCounts::lastDays(const QDate& last, int days) const
{
    QList<DayCount> result;
    // Oldest first, with days not on record as zeros. For 3 days `back` runs 2, 1, 0, ending on
    // `last`; zero or less is taken as 1.
    for (int back = std::clamp(days, 1, KeptDays) - 1; back >= 0; --back) {
        const QDate day = last.addDays(-back);
        result.append({day, countOn(day)});
    }
    return result;
}

QList<SeenCounts::SentenceCount> SeenCounts::mostShown(const QDate& last, int days, int most) const
{
    QHash<QString, int> totals;
    // Both ends are included: 7 days start at `last` minus 6. Days whose sentences `trim` has
    // cleared add nothing here.
    for (auto it = m_days.lower_bound(last.addDays(1 - std::clamp(days, 1, KeptDays)));
         it != m_days.end() && it->first <= last; ++it) {
        for (const auto& [sentence, count] : it->second.sentences)
            totals[sentence] = saturatedAdd(totals.value(sentence), count);
    }
    QList<SentenceCount> result;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        result.append({it.key(), it.value()});
    // The hash has no fixed order, so equal counts are ordered by sentence to give the same list
    // each time.
    std::sort(result.begin(), result.end(), [](const SentenceCount& a, const SentenceCount& b) {
        return a.count != b.count ? a.count > b.count : a.sentence < b.sentence;
    });
    // A negative `most` means no limit. The size is checked first because `resize` would otherwise
    // pad a shorter list with empty entries.
    if (most >= 0 && result.size() > most)
        result.resize(most);
    return result;
}

void SeenCounts::trim()
{
    // Bounded by the number of days kept, never by their dates: a clock set ahead or back, once or
    // for a while, adds its days beside the real ones, and none of the real ones goes for it.
    while (m_days.size() > static_cast<std::size_t>(KeptDays))
        m_days.erase(m_days.begin());
    std::size_t newer = 0;
    for (auto it = m_days.rbegin(); it != m_days.rend(); ++it, ++newer) {
        auto& sentences = it->second.sentences;
        // `newer` counts recorded days, not calendar days, starting at 0 for the newest. Older
        // days lose their sentences but keep their totals for `countOn`.
        if (newer >= static_cast<std::size_t>(SentenceDays)) {
            sentences.clear();
            continue;
        }
        while (sentences.size() > static_cast<std::size_t>(SentencesPerDay)) {
            // The least shown goes; a new one always gets its place.
            auto least = sentences.begin();
            for (auto s = sentences.begin(); s != sentences.end(); ++s) {
                if (s->second <= least->second)
                    least = s;
            }
            sentences.erase(least);
        }
    }
}

SeenCounts SeenCounts::fromText(const QByteArray& text, int* unread)
{
    SeenCounts result;
    int passedOver = 0;
    // The day that the count lines below it belong to; while null, such lines are passed over.
    Day* current = nullptr;
    const auto number = [](QStringView digits, int* value) {
        bool ok = false;
        const int n = digits.toInt(&ok);
        // `toInt` alone would accept a sign such as "+5"; a count is digits and nothing else.
        if (!ok || n < 0 || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            return false;
        *value = n;
        return true;
    };
    QList<QByteArray> lines = text.split('\n');
    // A last line without its line end was cut short (a write the power cut): not read.
    if (!lines.last().isEmpty()) {
        ++passedOver;
    }
    // Text that ends in a line end leaves an empty last piece, so the last piece goes in either
    // case. `split` gives at least one piece, even for empty text.
    lines.removeLast();
    for (const QByteArray& raw : std::as_const(lines)) {
        const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        const QStringView first = QStringView(line).left(blank);
        const QStringView rest = blank < 0 ? QStringView() : QStringView(line).mid(blank + 1);
        int count = 0;
        if (first == u"day") {
            const qsizetype second = rest.indexOf(QLatin1Char(' '));
            const QDate day = QDate::fromString(rest.left(second).toString(), Qt::ISODate);
            // Cleared before the checks, so that sentences under a bad day line are not credited
            // to the day before.
            current = nullptr;
            if (second < 0 || !day.isValid() || !number(rest.mid(second + 1), &count)) {
                ++passedOver;
                continue;
            }
            current = &result.m_days[day];
            current->total = saturatedAdd(current->total, count);
        } else if (first == u"seen") {
            // One flash, as appended after it: "seen DATE SENTENCE".
            current = nullptr;
            // `add` below trims and may erase the day `current` pointed to, hence the reset above.
            // A line with no sentence counts under the empty one.
            const qsizetype second = rest.indexOf(QLatin1Char(' '));
            const QDate day = QDate::fromString(rest.left(second < 0 ? rest.size() : second).toString(), Qt::ISODate);
            if (!day.isValid()) {
                ++passedOver;
                continue;
            }
            result.add(day, second < 0 ? QString() : rest.mid(second + 1).toString());
        } else if (current && blank > 0 && number(first, &count)) {
            int& kept = current->sentences[asLine(rest.toString())];
            kept = saturatedAdd(kept, count);
        } else {
            ++passedOver;
        }
    }
    // A day's sentences never count more than the day itself.
    for (auto& [day, counts] : result.m_days) {
        // Raised to the largest single count, not the sum: a total of 2 with sentences at 5 and 4
        // becomes 5.
        for (const auto& [sentence, count] : counts.sentences)
            counts.total = std::max(counts.total, count);
    }
    result.trim();
    if (unread)
        *unread = passedOver;
    return result;
}

QByteArray SeenCounts::seenLine(const QDate& day, const QString& sentence)
{
    // The closing line end marks the line as complete: `fromText` drops a last line without it.
    // `asLine` keeps a line break in the sentence from splitting the entry.
    return "seen " + day.toString(Qt::ISODate).toLatin1() + ' ' + asLine(sentence).toUtf8() + '\n';
}

QByteArray SeenCounts::toText() const
{
    QByteArray text("# Tavrinel Messenger: the flashes seen, a day at a time, and that day's sentences\n");
    for (const auto& [day, counts] : m_days) {
        text += "day " + day.toString(Qt::ISODate).toLatin1() + ' ' + QByteArray::number(counts.total) + '\n';
        // Written without `asLine`, since `add` and `fromText` already passed the keys through it.
        // The count comes first, so blanks or digits in the sentence cannot confuse the reader.
        for (const auto& [sentence, count] : counts.sentences)
            text += QByteArray::number(count) + ' ' + sentence.toUtf8() + '\n';
    }
    return text;
}
