// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Result.h"
#include "SeenCounts.h"

#include <QFile>
#include <QObject>
#include <QString>

class Clock;

// The count of the flashes seen, kept in its file: read once, and after every flash (once its bar
// is hidden, off the flash's own path) a line appended for it, so a program killed loses at most
// the flash it was showing; now and then the file is written whole again, which keeps it small.
// One write a flash and no new file: a whole file every 3 s cost a wake-up and a tenth of a
// millisecond each time. A file that cannot be read starts the
// count in memory and is never fatal, nor written over; a write that fails is said once, not at
// every flash.
class SeenRecord final : public QObject {
    Q_OBJECT
public:
    // Larger files are read up to this size.
    static constexpr qint64 MaxFileBytes = 1 << 20;
    // Flashes appended before the file is written whole again.
    static constexpr int MaxAppended = 500;

    SeenRecord(QString path, const Clock& clock);

    const QString& path() const { return m_path; }
    const SeenCounts& counts() const { return m_counts; }
    const Clock& clock() const { return m_clock; }
    void load();
    // One flash of this sentence seen now; kept in memory until save().
    void count(const QString& sentence);
    // Writes what was counted since the last save, if anything.
    void save();
    // Why the count is not being kept in its file; empty while it is.
    const QString& problemText() const { return m_problem; }
    // True when the file could not be read: then nothing is written to it until a restart.
    bool keptAside() const { return m_keptAside; }

    // The counts in a file, read as load() reads them; an absent file counts nothing.
    static SeenCounts read(const QString& path, QString* problem = nullptr);

signals:
    void changed();
    void problem(const QString& text);

private:
    bool fileIsWhole() const;
    Result writeWhole();

    QString m_path;
    const Clock& m_clock;
    SeenCounts m_counts;
    QString m_problem;
    QString m_toldWhy;
    bool m_keptAside = false;
    QByteArray m_pending;
    int m_appended = 0;
    qint64 m_writtenSize = 0;
    // The flashes counted since the file last took them.
    SeenCounts m_unsaved;
    bool m_wholeDue = true;
};
