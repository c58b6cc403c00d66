// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class RandomSource;

// The user's own sentences: a UTF-8 text file, one sentence a line; blank lines and lines
// starting with '#' are left out.
struct SentenceList {
    static constexpr int MaxLength = 80; // as the settings window's sentence, counted as seen
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    QStringList sentences;
    // Why the list cannot be used (the whole of it: a half-read list would flash what the user
    // did not mean); empty when it can.
    QString problem;

    bool usable() const { return problem.isEmpty(); }

    static SentenceList parse(const QByteArray& bytes);
    static SentenceList read(const QString& path);
    // Characters as a person sees them (grapheme clusters).
    static int visibleLength(const QString& text);
};

// Which sentence comes next: in the list's order, or shuffled with none repeated before every
// one has come once, and not the same twice across the end of a round.
class SentenceOrder {
public:
    explicit SentenceOrder(RandomSource& random);

    // A new list starts a new round, unless it is the same list.
    void setSentences(const QStringList& sentences);
    void setShuffled(bool shuffled);
    // Empty when the list is.
    QString next();

private:
    void newRound();

    RandomSource& m_random;
    QStringList m_sentences;
    QList<int> m_round;
    int m_position = 0;
    int m_last = -1;
    bool m_shuffled = false;
};
