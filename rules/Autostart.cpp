// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autostart.h"

#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace Autostart {

// Off Windows, enable() writes this text as the whole file and renew() takes a line starting with
// TryExec= as the mark of a current entry. Without that key here, renew() would rewrite the file
// on every call.
QByteArray entry()
{
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Tavrinel Messenger\n"
                             "Comment=Flashes your positive sentence every few seconds\n"
                             "Icon=tavrinel-messenger\n"
                             "TryExec=tavrinel-messenger\n"
                             "Exec=tavrinel-messenger --start\n"
                             "Terminal=false\n"
                             "X-GNOME-Autostart-enabled=true\n");
}

#ifdef Q_OS_WIN
// On Windows the entry is a value of the user's Run key (`entryPath`): the program's quoted path
// and --start.
namespace {
// The other functions find the value by this name alone, so a renamed one would leave the old
// value behind, still starting the program.
const QString ValueName = QStringLiteral("Tavrinel Messenger");
}

// The quotes keep a path with spaces in one piece: C:/My Apps/t.exe becomes "C:\My Apps\t.exe"
// --start. renew() compares this text exactly, so a change of form makes it rewrite existing
// values.
QString command(const QString& program)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(program) + QStringLiteral("\" --start");
}

bool isEnabled(const QString& entryPath)
{
    return QSettings(entryPath, QSettings::NativeFormat).contains(ValueName);
}

Result enable(const QString& entryPath)
{
    QSettings run(entryPath, QSettings::NativeFormat);
    run.setValue(ValueName, command(QCoreApplication::applicationFilePath()));
    // setValue() may only cache the change; sync() writes it out, so that status() can tell of a
    // failed write.
    run.sync();
    if (run.status() != QSettings::NoError)
        return Result::failure(QCoreApplication::translate("Autostart", "the Run key cannot be written"));
    return Result::success();
}

// A program moved or installed anew starts from where it is now.
Result renew(const QString& entryPath)
{
    const QSettings run(entryPath, QSettings::NativeFormat);
    // A missing value counts as success, so renewing never turns on an autostart that is off.
    if (!run.contains(ValueName) || run.value(ValueName).toString() == command(QCoreApplication::applicationFilePath()))
        return Result::success();
    return enable(entryPath);
}

Result disable(const QString& entryPath)
{
    QSettings run(entryPath, QSettings::NativeFormat);
    run.remove(ValueName);
    run.sync();
    if (run.status() != QSettings::NoError)
        return Result::failure(QCoreApplication::translate("Autostart", "the Run key cannot be written"));
    return Result::success();
}
#else

bool isEnabled(const QString& entryPath)
{
    return QFileInfo(entryPath).isFile();
}

Result enable(const QString& entryPath)
{
    return SafeFile::write(entryPath, entry());
}

// An entry that is absent or cannot be read is left alone and reported as success.
Result renew(const QString& entryPath)
{
    QByteArray bytes;
    // Earlier entries had no TryExec and started the program stopped, by the path that ran.
    if (!isEnabled(entryPath) || !SafeFile::read(entryPath, 64 * 1024, bytes).ok || bytes.contains("\nTryExec="))
        return Result::success();
    return enable(entryPath);
}

Result disable(const QString& entryPath)
{
    QFile entry(entryPath);
    // A file already gone is success, since remove() would fail on it.
    if (entry.exists() && !entry.remove())
        return Result::failure(entry.errorString());
    return Result::success();
}

#endif

} // namespace Autostart
