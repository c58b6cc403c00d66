// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Another program of the user's holding the lock of a file: takes it, says "held", and lets it go
// when its standard input ends.
#include "rules/FileLock.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const FileLock lock(QString::fromLocal8Bit(argv[1]), FileLock::Wait::No);
    if (!lock.isHeld())
        return 1;
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}
