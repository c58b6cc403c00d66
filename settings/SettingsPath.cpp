/*
 * Works out the default paths for the settings file, the autostart entry and runtime files;
 * creating or opening the files is left to the callers.
 */
#include "SettingsPath.h"

#include <QStandardPaths>

QString DefaultSettingsPath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:/tavrinel.txt");
#else
    // No drive letters here: the user's configuration folder takes the file instead.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tavrinel.txt");
#endif
}

QString DefaultAutostartEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/tavrinel-messenger.desktop");
}

QString DefaultRuntimeFolder()
{
    // Qt gives an empty string when it finds no runtime folder; the temporary folder then serves.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : runtime;
}
