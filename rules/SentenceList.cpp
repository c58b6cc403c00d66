// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentenceList.h"

#include "RandomSource.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

// Reads the user's sentences all or nothing, and decides which comes next. SentenceList::read()
// limits the file's size and hands the bytes to parse(), which returns either trimmed sentences or
// a problem and no sentences. SentenceOrder keeps its own copy of the sentences and a round of
// indexes into them; next() walks that round and calls newRound() when it is used up.
SentenceList SentenceList::parse(const QByteArray& bytes)
{
    SentenceList list;
    // A zero byte is valid UTF-8, so the decoder below would let it through.
    if (bytes.contains('\0')) {
        list.problem = QCoreApplication::translate("SentenceList", "it is not a text file");
        return list;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        list.problem = QCoreApplication::translate("SentenceList", "it is not UTF-8 text");
        return list;
    }
    // Lines end as any system ends them: LF, CR LF, or CR alone (old Mac files).
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // CR LF stands first in the pattern; otherwise it would split twice and shift the line number
    // told to the user.
    const QStringList lines = text.split(lineEnd);
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // size() counts UTF-16 units and is never less than the visible length, so the slower
        // count runs only for lines that might be too long.
        if (line.size() > MaxLength && visibleLength(line) > MaxLength) {
            // i counts blank and comment lines too, so the number matches what an editor shows.
            list.problem = QCoreApplication::translate("SentenceList", "line %1 is longer than %2 characters")
                               .arg(i + 1)
                               .arg(MaxLength);
            list.sentences.clear();
            return list;
        }
        list.sentences.append(line);
    }
    if (list.sentences.isEmpty())
        list.problem = QCoreApplication::translate("SentenceList", "it holds no sentence");
    return list;
}

SentenceList SentenceList::read(const QString& path)
{
    SentenceList list;
    // A link that leads nowhere or to itself is there, and read: its own error says why.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        list.problem = QCoreApplication::translate("SentenceList", "it is missing");
        return list;
    }
    QByteArray bytes;
    if (const Result read = SafeFile::read(path, MaxFileBytes + 1, bytes); !read.ok) {
        list.problem = QCoreApplication::translate("SentenceList", "it cannot be read: %1").arg(read.error);
        return list;
    }
    if (bytes.size() > MaxFileBytes) {
        list.problem = QCoreApplication::translate("SentenceList", "it is larger than 1 MiB");
        return list;
    }
    return parse(bytes);
}

int SentenceList::visibleLength(const QString& text)
{
    // As a person counts them: a flag or a family emoji is one character, not four code points.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // toNextBoundary() returns -1 past the end, which stops the loop; empty text gives 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

SentenceOrder::SentenceOrder(RandomSource& random)
    : m_random(random)
{ }

void SentenceOrder::setSentences(const QStringList& sentences)
{
    if (sentences == m_sentences)
        return;
    m_sentences = sentences;
    // The old index means nothing in the new list, and -1 matches none. setShuffled() keeps
    // m_last, so a round shuffled midway does not begin with the sentence just shown.
    m_last = -1;
    newRound();
}

void SentenceOrder::setShuffled(bool shuffled)
{
    if (shuffled == m_shuffled)
        return;
    m_shuffled = shuffled;
    newRound();
}

void SentenceOrder::newRound()
{
    const int count = static_cast<int>(m_sentences.size());
    m_round.clear();
    for (int i = 0; i < count; ++i)
        m_round.append(i);
    m_position = 0;
    // A single sentence cannot avoid repeating itself, and the swap further down needs a second
    // place to choose from.
    if (!m_shuffled || count < 2)
        return;
    // Fisher-Yates shuffle: place i is swapped with one from 0 to i, itself included, so index(n)
    // has to give 0 to n - 1.
    for (int i = count - 1; i > 0; --i)
        std::swap(m_round[i], m_round[m_random.index(i + 1)]);
    // The round's first would repeat the last of the one before: swap it with any other.
    if (m_round.first() == m_last)
        std::swap(m_round[0], m_round[1 + m_random.index(count - 1)]);
}

QString SentenceOrder::next()
{
    if (m_sentences.isEmpty())
        return {};
    if (m_position >= m_round.size())
        newRound();
    m_last = m_round[m_position++];
    return m_sentences[m_last];
}
