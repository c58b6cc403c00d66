#include "Places.h"

#include <QStandardPaths>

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

QString defaultAutostartEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/tavrinel-messenger.desktop");
}

QString defaultRuntimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : runtime;
}
