// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autostart.h"

#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>

namespace Autostart {

// Turns start at login on and off by writing and removing one desktop entry, whose existence as a
// file is the whole state. enable replaces the content with entry(), and renew does so only for an
// existing entry of an older form.
bool isEnabled(const QString& entryPath)
{
    return QFileInfo(entryPath).isFile();
}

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

Result enable(const QString& entryPath)
{
    return SafeFile::write(entryPath, entry());
}

Result renew(const QString& entryPath)
{
    // An entry that is absent, unreadable or over the read limit is left alone and still counts as
    // success. The newline in the search makes TryExec match only at a line's start.
    QByteArray bytes;
    // Earlier entries had no TryExec and started the program stopped, by the path that ran.
    if (!isEnabled(entryPath) || !SafeFile::read(entryPath, 64 * 1024, bytes).ok || bytes.contains("\nTryExec="))
        return Result::success();
    return enable(entryPath);
}

// Removing an entry that does not exist succeeds.
Result disable(const QString& entryPath)
{
    QFile entry(entryPath);
    if (entry.exists() && !entry.remove())
        return Result::failure(entry.errorString());
    return Result::success();
}

} // namespace Autostart
