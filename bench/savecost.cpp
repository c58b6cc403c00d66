// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a save costs at "Apply": the ten-line settings file written as the program writes it (to a
// temporary file beside it, synced, renamed over it, the folder synced), and the folder's sync
// alone, each timed over many writes in a folder on the disk under test; medians and the 90th
// percentile in milliseconds.
// Usage: bench_savecost FOLDER [WRITES]
#include "rules/SafeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

void report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("| %s | %.3f | %.3f | %.3f |\n", what, ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [WRITES]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int writes = argc > 2 ? std::max(10, std::atoi(argv[2])) : 200;
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("tavrinel.txt"));
    const QByteArray settings
        = "\"Every day I am better\"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n";
    std::vector<double> save, folderSync;
    for (int i = 0; i < writes; ++i) {
        QElapsedTimer took;
        took.start();
        if (!SafeFile::write(path, settings).ok)
            return 1;
        save.push_back(took.nsecsElapsed() / 1e6);
        // The part of it that the folder's sync takes, on its own after a rename like the save's.
        QFile::remove(path + QStringLiteral(".next"));
        QFile::copy(path, path + QStringLiteral(".next"));
        QFile::rename(path + QStringLiteral(".next"), path);
        took.restart();
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        ::fsync(fd);
        ::close(fd);
        folderSync.push_back(took.nsecsElapsed() / 1e6);
    }
    std::printf("| %d writes | median | 90th | worst |\n|---|---|---|---|\n", writes);
    report("a whole save", save);
    report("the folder's sync in it", folderSync);
    return 0;
}
