// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autostart.h"

#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>

namespace Autostart {

bool isEnabled(const QString& entryPath)
{
    return QFileInfo(entryPath).isFile();
}

QString execQuoted(const QString& program)
{
    // The Exec key's own rules: a reserved character asks for double quotes, inside which the
    // double quote, backquote, dollar and backslash take a backslash; then the key is a string
    // value, whose backslashes are doubled again, and % is the field-code sign.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    for (QChar c : program)
        quote = quote || reserved.contains(c);
    QString out;
    if (quote) {
        out += QLatin1Char('"');
        for (QChar c : program) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                out += QLatin1Char('\\');
            out += c;
        }
        out += QLatin1Char('"');
    } else {
        out = program;
    }
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('%'), QStringLiteral("%%"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return out;
}

QByteArray entry(const QString& executable)
{
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Tavrinel Messenger\n"
                             "Comment=Flashes your positive sentence every few seconds\n"
                             "Icon=tavrinel-messenger\n"
                             "Exec=")
        + execQuoted(executable).toUtf8()
        + QByteArrayLiteral("\n"
                            "Terminal=false\n"
                            "X-GNOME-Autostart-enabled=true\n");
}

Result enable(const QString& entryPath, const QString& executable)
{
    return SafeFile::write(entryPath, entry(executable));
}

Result disable(const QString& entryPath)
{
    QFile entry(entryPath);
    if (entry.exists() && !entry.remove())
        return Result::failure(entry.errorString());
    return Result::success();
}

} // namespace Autostart
