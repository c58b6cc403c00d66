// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

// Takes an exclusive lock in the constructor and gives it up in the destructor, once for Windows
// and once for Unix. Both open what is to be locked, then lock it, waiting unless told Wait::No. A
// failure at either step throws nothing and only leaves isHeld() false.
FileLock::FileLock(const QString& path, Wait wait)
{
    const QString lockPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath() + QStringLiteral(".lock"));
    // Shared for every use, so that the other program can open it to wait on it.
    HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(lockPath.utf16()), GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    m_handle = handle;
    OVERLAPPED whole{};
    const DWORD flags = LOCKFILE_EXCLUSIVE_LOCK | (wait == Wait::No ? LOCKFILE_FAIL_IMMEDIATELY : 0);
    // One byte at offset 0 stands for the whole file; Windows lets a range beyond the end of an
    // empty file be locked.
    m_held = LockFileEx(handle, flags, 0, 1, 0, &whole);
}

FileLock::~FileLock()
{
    if (!m_handle)
        return;
    if (m_held) {
        OVERLAPPED whole{};
        UnlockFileEx(m_handle, 0, 1, 0, &whole);
    }
    CloseHandle(m_handle);
}

#else

FileLock::FileLock(const QString& path, Wait wait)
{
    m_fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    const int operation = LOCK_EX | (wait == Wait::No ? LOCK_NB : 0);
    int result = 0;
    // A signal can interrupt the wait, which is then taken up again; a lock held elsewhere under
    // Wait::No ends the loop.
    do
        result = ::flock(m_fd, operation);
    while (result != 0 && errno == EINTR);
    m_held = result == 0;
}

FileLock::~FileLock()
{
    // Closing the descriptor also releases the lock.
    if (m_fd >= 0)
        ::close(m_fd);
}

#endif
