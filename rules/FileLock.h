// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Held by one process at a time for a file that several programs of the user's may write (a
// second session, su, cron): each takes it around its read, change and write, so that none writes
// over what another added in between. On Unix it is the file's folder that is locked, which is
// there as long as the file is; on Windows, where a folder cannot be locked, a file of its own
// beside it ("NAME.lock", left in place: removing it would race the next one to take it).
// Released when it goes. Where it cannot be had at all (no folder yet) the write goes on unlocked,
// as it would with one program.
class FileLock {
public:
    enum class Wait { UntilFree, No };
    explicit FileLock(const QString& path, Wait wait = Wait::UntilFree);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isHeld() const { return m_held; }

private:
    bool m_held = false;
#ifdef Q_OS_WIN
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};
