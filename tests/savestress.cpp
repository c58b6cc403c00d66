// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves two different settings files in turn, as fast as it can, until it is killed.
#include "rules/Settings.h"
#include "rules/SettingsFile.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    AppliedSettings a;
    a.intervalIndex = 1;
    const QByteArray first = SettingsFile::encode(QStringLiteral("short"), a);
    a.intervalIndex = 25;
    const QByteArray second = SettingsFile::encode(QString(80, QLatin1Char('L')), a);
    for (unsigned long i = 0;; ++i) {
        if (!SettingsFile::write(path, i % 2 ? second : first).ok)
            return 1;
        if (i == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
