// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include "Logging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SafeFile {
namespace {

QString lastErrorText()
{
#ifdef Q_OS_UNIX
    return QString::fromLocal8Bit(std::strerror(errno)).toLower();
#else
    return QCoreApplication::translate("SafeFile", "it cannot be opened");
#endif
}

Result failure(const QString& path, const QString& reason)
{
    qCWarning(lcFiles) << "not done for" << path << ":" << reason;
    return Result::failure(reason);
}

} // namespace

bool inTheWay(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

Result read(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
#ifdef Q_OS_UNIX
    // Opened without waiting, so that a FIFO put in the file's place cannot block the program;
    // then only a regular file is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Result::failure(QCoreApplication::translate("SafeFile", "no such file"))
                               : failure(path, lastErrorText());
    struct stat st { };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failure(path, QCoreApplication::translate("SafeFile", "it is not a regular file"));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failure(path, file.errorString());
    }
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return Result::failure(info.exists() ? QCoreApplication::translate("SafeFile", "it is not a regular file")
                                             : QCoreApplication::translate("SafeFile", "no such file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(path, file.errorString());
#endif
    bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return failure(path, file.errorString());
    qCDebug(lcFiles) << "read" << bytes.size() << "bytes of" << path;
    return Result::success();
}

Result write(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return failure(path,
            QCoreApplication::translate("SafeFile", "the folder %1 cannot be made")
                .arg(QDir::toNativeSeparators(info.absolutePath())));
    if (info.isDir())
        return failure(path, QCoreApplication::translate("SafeFile", "a folder of that name is in the way"));
    if (inTheWay(path))
        return failure(
            path, QCoreApplication::translate("SafeFile", "something that is not a regular file is in the way"));
    QSaveFile file(path);
    // Unbuffered, so that a full disk shows at the write itself; a buffered write that fails
    // only when flushed is not always seen by commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString error = file.errorString();
        file.cancelWriting();
        return failure(path, error);
    }
    if (!file.commit())
        return failure(path, file.errorString());
    qCDebug(lcFiles) << "wrote" << bytes.size() << "bytes to" << path;
    return Result::success();
}

void removeLeftovers(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // QSaveFile's temporary files: the name, a dot and six characters.
        const QRegularExpression name(
            QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())));
        const QDir folder = info.absoluteDir();
        const QFileInfoList found = folder.entryInfoList({info.fileName() + QStringLiteral(".??????")},
            QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System);
        for (const QFileInfo& leftover : found) {
            if (!name.match(leftover.fileName()).hasMatch() || !leftover.isFile())
                continue;
#ifdef Q_OS_UNIX
            if (leftover.ownerId() != ::getuid())
                continue;
#endif
            if (QFile::remove(leftover.absoluteFilePath()))
                qCDebug(lcFiles) << "removed what a cut-short write left:" << leftover.absoluteFilePath();
        }
    }
}

} // namespace SafeFile
