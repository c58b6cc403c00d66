#include "OptionsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace OptionsFile {
namespace {

const QString PauseOverFullScreen = QStringLiteral("pause/fullscreen");

bool readFlag(const QSettings& settings, const QString& key, bool fallback, QStringList* problems)
{
    if (!settings.contains(key))
        return fallback;
    const QString value = settings.value(key).toString().trimmed().toLower();
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    if (problems)
        problems->append(
            QStringLiteral("%1 is \"%2\", which is neither true nor false; %3 is used.")
                .arg(key, settings.value(key).toString(), fallback ? QStringLiteral("true") : QStringLiteral("false")));
    return fallback;
}

} // namespace

Options read(const QString& path, QStringList* problems)
{
    Options options;
    if (!QFileInfo(path).isFile())
        return options;
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        if (problems)
            problems->append(QStringLiteral("The options file %1 could not be read; the defaults are used.")
                                 .arg(QDir::toNativeSeparators(path)));
        return options;
    }
    options.pauseOverFullScreen = readFlag(settings, PauseOverFullScreen, options.pauseOverFullScreen, problems);
    return options;
}

QString write(const QString& path, const Options& options)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot create the folder %1")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    // QSettings keeps the keys it read and replaces the file through a temporary one. A file it
    // cannot parse is left as it is rather than rewritten without what it could not read.
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::FormatError)
        return QStringLiteral("its contents are damaged, so it was left as it is");
    settings.setValue(
        PauseOverFullScreen, options.pauseOverFullScreen ? QStringLiteral("true") : QStringLiteral("false"));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return settings.status() == QSettings::AccessError ? QStringLiteral("it cannot be written")
                                                           : QStringLiteral("its contents are damaged");
    return {};
}

} // namespace OptionsFile
