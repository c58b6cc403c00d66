// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeenRecord.h"

#include "Clock.h"
#include "Logging.h"
#include "SafeFile.h"

#include <QFileInfo>

SeenRecord::SeenRecord(QString path, const Clock& clock)
    : m_path(std::move(path))
    , m_clock(clock)
{ }

SeenCounts SeenRecord::read(const QString& path, QString* problem)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    QByteArray bytes;
    if (const Result result = SafeFile::read(path, MaxFileBytes, bytes); !result.ok) {
        if (problem)
            *problem = result.error;
        return {};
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
    if (!m_keptAside)
        m_pending += SeenCounts::seenLine(today, sentence);
    emit changed();
}

void SeenRecord::save()
{
    if (m_pending.isEmpty())
        return;
    Result written = Result::success();
    if (!m_wholeDue && m_appending.isOpen() && m_appended < MaxAppended) {
        if (m_appending.write(m_pending) == m_pending.size()) {
            ++m_appended;
        } else {
            written = Result::failure(m_appending.errorString());
            // What may have been cut goes with the next whole write.
            m_appending.close();
        }
    } else {
        // Whole, and synced: a year of counts rests on it (the lines appended are not synced: a
        // power cut loses the last of them at most).
        m_appending.close();
        written = SafeFile::write(m_path, m_counts.toText(), SafeFile::Access::OwnerOnly);
        if (written.ok) {
            m_appending.setFileName(m_path);
            m_appending.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
            m_appended = 0;
        }
    }
    m_pending.clear();
    m_wholeDue = !written.ok;
    const QString why = written.ok ? QString() : written.error;
    if (why != m_problem) {
        m_problem = why;
        emit changed();
    }
    if (written.ok) {
        m_toldOfWrite = false;
        return;
    }
    if (!m_toldOfWrite) {
        m_toldOfWrite = true;
        qCWarning(lcFiles) << "the count of flashes seen was not saved:" << written.error;
        emit problem(written.error);
    }
}
