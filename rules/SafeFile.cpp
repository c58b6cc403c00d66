// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include "Logging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace SafeFile {
namespace {

QString lastErrorText()
{
#ifdef Q_OS_UNIX
    return QString::fromLocal8Bit(std::strerror(errno)).toLower();
#elif defined(Q_OS_WIN)
    // In Windows' own words, in the user's language.
    wchar_t* text = nullptr;
    const DWORD length
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString said = length ? QString::fromWCharArray(text, static_cast<int>(length)).trimmed() : QString();
    LocalFree(text);
    if (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    return said.isEmpty() ? QCoreApplication::translate("SafeFile", "it cannot be opened") : said;
#else
    return QCoreApplication::translate("SafeFile", "it cannot be opened");
#endif
}

Result failure(const QString& path, const QString& reason)
{
    // Debug only: the caller says it where a person sees it, once, not at every try (a full disk
    // met at every flash).
    qCDebug(lcFiles) << "not done for" << path << ":" << reason;
    return Result::failure(reason);
}

} // namespace

bool inTheWay(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

#ifdef Q_OS_UNIX
namespace {

// A link on the way to the file that another user made (in a shared folder, say) is never
// followed: it may name a file of this user's that its maker wants read or written over. The
// user's own links, and the system's, are.
bool othersLinkOnPath(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const uid_t user = ::getuid();
    for (qsizetype from = 1; from <= absolute.size(); ++from) {
        if (from < absolute.size() && absolute.at(from) != QLatin1Char('/'))
            continue;
        struct stat st { };
        if (::lstat(QFile::encodeName(absolute.left(from)).constData(), &st) != 0)
            return false;
        if (S_ISLNK(st.st_mode) && st.st_uid != user && st.st_uid != 0)
            return true;
    }
    return false;
}

Result othersLink(const QString& path)
{
    return failure(path,
        QCoreApplication::translate("SafeFile", "a link that another user made is in the way, and is not followed"));
}

} // namespace
#endif

Result read(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
#ifdef Q_OS_UNIX
    if (othersLinkOnPath(path))
        return othersLink(path);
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

QString temporaryPrefix(const QString& fileName)
{
    // Shared by write() and removeLeftovers(): both must build the same name, or leftovers would
    // no longer be found.
    return QStringLiteral(".tavrinel-partial-") + fileName + QLatin1Char('-');
}

#ifdef Q_OS_UNIX
namespace {

const SystemCalls* testCalls = nullptr;

qint64 writeSome(int fd, const char* data, qint64 size)
{
    if (testCalls && testCalls->write)
        return testCalls->write(fd, data, size);
    return ::write(fd, data, static_cast<size_t>(size));
}

int syncData(int fd)
{
    return testCalls && testCalls->syncData ? testCalls->syncData(fd) : ::fdatasync(fd);
}

// The folder's entry itself reaches the disk: else a crash after the rename can bring back the
// old file, or lose a new one.
bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int result = testCalls && testCalls->syncFolder ? testCalls->syncFolder(fd) : ::fsync(fd);
    const bool synced = result == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = writeSome(fd, bytes.constData() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

void setSystemCallsForTests(const SystemCalls* calls)
{
    testCalls = calls;
}
#endif

Result write(const QString& path, const QByteArray& bytes, Access access)
{
    const QFileInfo info(path);
    const bool folderThere = QFileInfo(info.absolutePath()).isDir();
    if (!QDir().mkpath(info.absolutePath()))
        return failure(path,
            QCoreApplication::translate("SafeFile", "the folder %1 cannot be made")
                .arg(QDir::toNativeSeparators(info.absolutePath())));
#ifdef Q_OS_UNIX
    if (access == Access::OwnerOnly && !folderThere)
        ::chmod(QFile::encodeName(info.absolutePath()).constData(), 0700);
#else
    Q_UNUSED(folderThere)
    Q_UNUSED(access)
#endif
    if (info.isDir())
        return failure(path, QCoreApplication::translate("SafeFile", "a folder of that name is in the way"));
    if (inTheWay(path))
        return failure(
            path, QCoreApplication::translate("SafeFile", "something that is not a regular file is in the way"));
#ifdef Q_OS_UNIX
    if (othersLinkOnPath(path))
        return othersLink(path);
    // A link of the user's is written through, as an editor does: the file it names is replaced.
    const QFileInfo target(info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath());
    const QString folder = target.absolutePath();
    // A name of the program's own beside the file, so that a clean-up after a crash can never
    // take a file of the user's.
    QString temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(
                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[QRandomGenerator::system()->bounded(
                    62)]);
        temporary = folder + QLatin1Char('/') + temporaryPrefix(target.fileName()) + suffix;
        fd = ::open(
            QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return failure(path, lastErrorText());
    }
    if (fd < 0)
        return failure(path, lastErrorText());
    // The file keeps its permissions; a new one gets the user's usual ones.
    struct stat old { };
    if (access == Access::OwnerOnly)
        ::fchmod(fd, 0600);
    else if (::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    const bool written = writeAll(fd, bytes) && syncData(fd) == 0;
    const QString error = lastErrorText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(QFile::encodeName(temporary).constData());
        return failure(path, written ? lastErrorText() : error);
    }
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target.absoluteFilePath()).constData())
        != 0) {
        const QString renameError = lastErrorText();
        ::unlink(QFile::encodeName(temporary).constData());
        return failure(path, renameError);
    }
    if (!syncFolder(folder))
        qCWarning(lcFiles) << "the folder of" << path << "was not synced:" << lastErrorText();
#elif defined(Q_OS_WIN)
    // A name of the program's own beside the file, written whole and, where asked, flushed to the
    // disk before it takes the file's place, and the move itself written through.
    const QString target = QDir::toNativeSeparators(info.absoluteFilePath());
    QString temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(
                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[QRandomGenerator::system()->bounded(
                    62)]);
        temporary = QDir::toNativeSeparators(
            info.absolutePath() + QLatin1Char('/') + temporaryPrefix(info.fileName()) + suffix);
        handle = CreateFileW(reinterpret_cast<const wchar_t*>(temporary.utf16()), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return failure(path, lastErrorText());
    }
    if (handle == INVALID_HANDLE_VALUE)
        return failure(path, lastErrorText());
    DWORD done = 0;
    bool written = WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &done, nullptr)
        && done == static_cast<DWORD>(bytes.size());
    written = written && FlushFileBuffers(handle);
    const QString error = lastErrorText();
    CloseHandle(handle);
    const auto* from = reinterpret_cast<const wchar_t*>(temporary.utf16());
    if (!written) {
        DeleteFileW(from);
        return failure(path, error);
    }
    if (!MoveFileExW(from, reinterpret_cast<const wchar_t*>(target.utf16()),
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const QString moveError = lastErrorText();
        DeleteFileW(from);
        return failure(path, moveError);
    }
#else
    Q_UNUSED(sync);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString error = file.errorString();
        file.cancelWriting();
        return failure(path, error);
    }
    if (!file.commit())
        return failure(path, file.errorString());
#endif
    qCDebug(lcFiles) << "wrote" << bytes.size() << "bytes to" << path;
    return Result::success();
}

void removeLeftovers(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        // Only the program's own temporary files: its prefix, the name, a dash and six characters.
        const QString prefix = temporaryPrefix(info.fileName());
        // The file name is escaped so that its dots match only dots. For "seen.txt" this accepts
        // ".tavrinel-partial-seen.txt-aB3xY9" but not a name with a longer ending.
        const QRegularExpression name(QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(prefix)));
        const QDir folder = info.absoluteDir();
        // The wildcard only narrows the listing, as "?" takes any character; the expression above
        // decides. Hidden is needed because the names begin with a dot.
        const QFileInfoList found = folder.entryInfoList(
            {prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System);
        for (const QFileInfo& leftover : found) {
            if (!name.match(leftover.fileName()).hasMatch() || !leftover.isFile())
                continue;
#ifdef Q_OS_UNIX
            // In a folder shared with others, another user's file of a matching name is left
            // alone.
            if (leftover.ownerId() != ::getuid())
                continue;
#endif
            if (QFile::remove(leftover.absoluteFilePath()))
                qCDebug(lcFiles) << "removed what a cut-short write left:" << leftover.absoluteFilePath();
        }
    }
}

} // namespace SafeFile
