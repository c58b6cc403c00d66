// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeenRecord.h"

#include "Clock.h"
#include "FileLock.h"
#include "Logging.h"
#include "SafeFile.h"

#include <QFileInfo>

// Keeps the running counts in memory and mirrors them to a file, either by appending lines or by
// writing the whole text anew. load() comes first, since it replaces m_counts and decides through
// m_keptAside whether the file may be written. count() then adds to memory and to m_pending, and
// save() brings the file up to date, or returns when nothing is pending. The clock is held by
// reference and must outlive the object.
SeenRecord::SeenRecord(QString path, const Clock& clock)
    : m_path(std::move(path))
    , m_clock(clock)
{ }

SeenCounts SeenRecord::read(const QString& path, QString* problem)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    QByteArray bytes;
    if (const Result result = SafeFile::read(path, MaxFileBytes + 1, bytes); !result.ok) {
        if (problem)
            *problem = result.error;
        return {};
    }
    // Not one the program wrote: its first megabyte, to the last whole line in it.
    if (bytes.size() > MaxFileBytes) {
        bytes.truncate(bytes.lastIndexOf('\n', MaxFileBytes - 1) + 1);
        qCWarning(lcFiles) << path << "is larger than 1 MiB; only its first MiB was read";
    }
    int unread = 0;
    SeenCounts counts = SeenCounts::fromText(bytes, &unread);
    if (unread > 0)
        qCWarning(lcFiles) << unread << "lines of" << path << "could not be read and were left out";
    return counts;
}

void SeenRecord::load()
{
    QString why;
    m_counts = read(m_path, &why);
    // A file there that cannot be read is left as it is: counted in memory only, and said.
    m_keptAside = !why.isEmpty();
    if (m_keptAside) {
        qCWarning(lcFiles) << "the count of flashes seen cannot be read, nor is it written:" << why;
        m_problem = why;
        emit problem(why);
    }
    SafeFile::removeLeftovers({m_path});
    emit changed();
}

void SeenRecord::count(const QString& sentence)
{
    const QDate today = m_clock.today();
    m_counts.add(today, sentence);
    if (!m_keptAside) {
        m_pending += SeenCounts::seenLine(today, sentence);
        m_unsaved.add(today, sentence);
    }
    emit changed();
}

bool SeenRecord::fileIsWhole() const
{
    // No shorter than it was last written here: not cut short from outside, nor put back from an
    // old copy, nor written whole by another program of the user's with fewer lines (the whole
    // write that follows takes in what that one counted).
    const QFileInfo now(m_path);
    return now.isFile() && now.size() >= m_writtenSize;
}

Result SeenRecord::writeWhole()
{
    // What the file holds now, with the flashes not yet in it: another program of the user's
    // counts in the same file and writes it whole too. Whatever of what is held here the file
    // lost (cut short or replaced from outside) is kept from here.
    QString unreadable;
    SeenCounts merged = read(m_path, &unreadable);
    if (unreadable.isEmpty()) {
        merged.addAll(m_unsaved);
        merged.keepLarger(m_counts);
        m_counts = merged;
    }
    const QByteArray text = m_counts.toText();
    const Result written = SafeFile::write(m_path, text, SafeFile::Access::OwnerOnly);
    if (written.ok) {
        m_appended = 0;
        m_writtenSize = text.size();
        m_unsaved = {};
    }
    return written;
}

void SeenRecord::save()
{
    if (m_pending.isEmpty())
        return;
    // Another program of the user's writing the same record waits: a line appended between the
    // other's read and its rename would be lost.
    const FileLock lock(m_path);
    Result written = Result::success();
    if (!m_wholeDue && m_appended < MaxAppended && fileIsWhole()) {
        // Opened for each flash, never held: another program's whole write replaces the file (on
        // Windows it could not while this one held it open), and a held one would be the old.
        QFile file(m_path);
        const bool othersWrote = QFileInfo(m_path).size() != m_writtenSize;
        if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
            && file.write(m_pending) == m_pending.size()) {
            ++m_appended;
            m_writtenSize = file.size();
            m_unsaved = {};
            // Another program counted in it since: what it holds is taken in, so that a copy put
            // back from outside later loses none of that program's flashes either.
            if (othersWrote) {
                SeenCounts there = read(m_path);
                there.keepLarger(m_counts);
                m_counts = there;
            }
        } else {
            // What may have been cut goes with the next whole write.
            written = Result::failure(file.errorString());
        }
    } else {
        // Whole, and synced: a year of counts rests on it (the lines appended are not synced: a
        // power cut loses the last of them at most).
        written = writeWhole();
    }
    m_pending.clear();
    m_wholeDue = !written.ok;
    const QString why = written.ok ? QString() : written.error;
    if (why != m_problem) {
        m_problem = why;
        emit changed();
    }
    if (written.ok) {
        m_toldWhy.clear();
        return;
    }
    // Said once, and again when the reason changes.
    if (written.error != m_toldWhy) {
        m_toldWhy = written.error;
        qCWarning(lcFiles) << "the count of flashes seen was not saved:" << written.error;
        emit problem(written.error);
    }
}
