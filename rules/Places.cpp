// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Places.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString defaultSettingsPath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:/tavrinel.txt");
#else
    // No drive letters here: the user's configuration folder takes the file instead.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tavrinel.txt");
#endif
}

QString defaultOptionsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tavrinel-messenger.conf");
}

QString defaultSentencesPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tavrinel-sentences.txt");
}

QString defaultSeenPath()
{
    // A relative XDG_STATE_HOME is to be ignored, as for the other XDG folders.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/tavrinel-messenger/seen.txt");
}

QString defaultAutostartEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/tavrinel-messenger.desktop");
}

bool isPrivateFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    // Not followed through a link: the folder itself must be this user's and closed to others.
    struct stat st { };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & 077) == 0;
#else
    return QFileInfo(path).isDir();
#endif
}

namespace {

bool makePrivateFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    // Made closed from the start; one that was already there counts only if it is as private.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return false;
#else
    QDir().mkpath(path);
#endif
    return isPrivateFolder(path);
}

} // namespace

QString defaultRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
#ifdef Q_OS_UNIX
    // Without one (su, ssh, cron): a folder of this user's own in the shared temporary folder.
    // Another user may have made one of that name first; then the user's cache folder, where
    // nobody else can.
    const QString temporary = QDir::tempPath() + QStringLiteral("/tavrinel-messenger-%1").arg(::getuid());
    if (makePrivateFolder(temporary))
        return temporary;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache) && makePrivateFolder(cache + QStringLiteral("/tavrinel-messenger")))
        return cache + QStringLiteral("/tavrinel-messenger");
    return {};
#else
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#endif
}
