// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <map>

// How many flashes were seen, per day and per sentence. Kept small whatever the schedule and the
// clock: the last 366 days with a flash, and the sentences of the last 31 of them only, the most
// shown of each day.
class SeenCounts {
public:
    // Days with a flash, and of those the last ones whose sentences are kept.
    static constexpr int KeptDays = 366;
    static constexpr int SentenceDays = 31;
    static constexpr int SentencesPerDay = 20;
    // Longer sentences are kept by their beginning.
    static constexpr int MaxSentenceChars = 500;

    struct DayCount {
        QDate day;
        int count = 0;
    };
    struct SentenceCount {
        QString sentence;
        int count = 0;
    };

    void add(const QDate& day, const QString& sentence);
    int countOn(const QDate& day) const;
    // Every day from `days` days before `last` to `last`, oldest first, those without a flash at 0.
    QList<DayCount> lastDays(const QDate& last, int days) const;
    // The most shown over the same days (as far as sentences are kept), most first, at most `most`.
    QList<SentenceCount> mostShown(const QDate& last, int days, int most) const;
    bool isEmpty() const { return m_days.empty(); }
    // Each day's and each sentence's count the larger of the two: what two copies of a record hold
    // between them, neither losing what the other has.
    void keepLarger(const SeenCounts& other);
    // The other's counts added to these.
    void addAll(const SeenCounts& other);

    // The file's text: "day DATE COUNT" lines, each followed by "COUNT SENTENCE" lines for that
    // day's sentences, and "seen DATE SENTENCE" lines, one flash each, appended since it was last
    // written whole. Lines that cannot be read (a last one without its line end too) are passed
    // over; `unread` counts them.
    static SeenCounts fromText(const QByteArray& text, int* unread = nullptr);
    QByteArray toText() const;
    static QByteArray seenLine(const QDate& day, const QString& sentence);

private:
    void trim();

    struct Day {
        int total = 0;
        std::map<QString, int> sentences;
    };

    std::map<QDate, Day> m_days;
};
