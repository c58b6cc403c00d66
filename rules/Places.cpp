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

#ifdef Q_OS_WIN
namespace {

// The user's roaming application data, where a standard user may write (the root of drive C: is
// closed to one on current Windows).
QString windowsDataFolder()
{
    QString appData = qEnvironmentVariable("APPDATA");
    if (appData.isEmpty())
        appData = QDir::homePath() + QStringLiteral("/AppData/Roaming");
    return QDir::fromNativeSeparators(appData) + QStringLiteral("/Tavrinel Messenger");
}

} // namespace

QString defaultSettingsPath()
{
    return windowsDataFolder() + QStringLiteral("/tavrinel.txt");
}

QString sharedSettingsPath()
{
    return QStringLiteral("C:/tavrinel.txt");
}

QString defaultOptionsPath()
{
    return windowsDataFolder() + QStringLiteral("/tavrinel-messenger.conf");
}

QString defaultSentencesPath()
{
    return windowsDataFolder() + QStringLiteral("/tavrinel-sentences.txt");
}

QString defaultSeenPath()
{
    return windowsDataFolder() + QStringLiteral("/seen.txt");
}

QString defaultAutostartEntryPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
}
#else
QString defaultSettingsPath()
{
    // No drive letters here: the user's configuration folder takes the file instead.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tavrinel.txt");
}

QString sharedSettingsPath()
{
    return {};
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
#endif

QString settingsPathToLoad(const QString& own, const QString& shared)
{
    // One the user keeps is read; else one in the shared place, which is read and never changed.
    return !shared.isEmpty() && !QFileInfo::exists(own) && QFileInfo(shared).isFile() ? shared : own;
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

#ifdef Q_OS_UNIX
namespace {

bool makePrivateFolder(const QString& path)
{
    // Made closed from the start; one that was already there counts only if it is as private.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return isPrivateFolder(path);
}

} // namespace
#endif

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
