// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Every file of the program is read and written here: only regular files, never a FIFO or a
// device that would block the program, and a write either replaces the whole file or leaves the
// old one as it was.
namespace SafeFile {

// At most maxBytes of a regular file.
Result read(const QString& path, qint64 maxBytes, QByteArray& bytes);

// Replaces the file in one step, making its folder when missing: written beside it under a name of
// the program's own, synced, renamed over it, and the folder synced. A failed write (a full disk
// included) leaves the previous file whole and says why.
// OwnerOnly: for a file that holds the user's own words (the record of the sentences seen): made
// readable by the user alone before anything is written to it, in a folder closed to others when
// the write makes it.
enum class Access { Usual, OwnerOnly };
Result write(const QString& path, const QByteArray& bytes, Access access = Access::Usual);

// Removes what a write cut short left beside the files (a program killed half-way): the
// program's own temporary files named after them, and nothing else.
void removeLeftovers(const QStringList& paths);

#ifdef Q_OS_UNIX
// The calls a write rests on, for a test to make them fail, fall short or go missing; each left
// empty is the system's own. The folder's sync is told the folder's descriptor.
struct SystemCalls {
    std::function<qint64(int fd, const char* data, qint64 size)> write;
    std::function<int(int fd)> syncData;
    std::function<int(int fd)> syncFolder;
};
// Null brings the system's own back.
void setSystemCallsForTests(const SystemCalls* calls);
#endif

// True when path names something that is not a regular file (a folder, a FIFO, a device).
bool inTheWay(const QString& path);

// What a write's temporary file beside `fileName` is called, before its six random characters.
QString temporaryPrefix(const QString& fileName);

} // namespace SafeFile
