// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"
#include "rules/OptionsFile.h"
#include "rules/SafeFile.h"
#include "rules/SentenceList.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_UNIX

// A tmpfs of a few KiB mounted on a temporary folder for as long as it lives; needs root.
struct SmallDisk {
    SmallDisk()
    {
        if (::geteuid() != 0)
            return;
        mounted = QProcess::execute(QStringLiteral("mount"),
                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=64k"),
                          QStringLiteral("tmpfs"), dir.path()})
            == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {dir.path()});
    }
    // Fills what is left of it.
    void fill()
    {
        QFile filler(dir.filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) { }
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    bool mounted = false;
};
#endif

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
#ifdef Q_OS_UNIX
    // A full disk: every writer fails, says why, keeps the old file byte for byte and leaves
    // nothing beside it.
    void aFullDiskLosesNothing()
    {
        SmallDisk disk;
        if (!disk.mounted)
            QSKIP("mounting a small tmpfs needs root");
        const QString settings = disk.dir.filePath("tavrinel.txt");
        const QString options = disk.dir.filePath("tavrinel-messenger.conf");
        const QByteArray oldSettings
            = "\"Mine\"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n";
        const QByteArray oldOptions = "; mine\n[screens]\nshow-on=pointer\n";
        writeFile(settings, oldSettings);
        writeFile(options, oldOptions);
        disk.fill();
        const Result written = SafeFile::write(settings, QByteArray(8 * 1024, 'x'));
        QVERIFY(!written.ok);
        QVERIFY2(written.error.contains(QStringLiteral("space"), Qt::CaseInsensitive), qPrintable(written.error));
        QCOMPARE(readFile(settings), oldSettings);
        Options changed;
        changed.showOn = ShowOn::All;
        changed.sentencesFile = QString(4000, QLatin1Char('p'));
        QVERIFY(!OptionsFile::write(options, changed).ok);
        QCOMPARE(readFile(options), oldOptions);
        QCOMPARE(disk.files(), (QStringList{"filler", "tavrinel-messenger.conf", "tavrinel.txt"}));
    }

    // A FIFO where a file should be is neither waited on nor replaced, and says so.
    void aFifoIsNeverOpened()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("tavrinel-messenger.conf");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QElapsedTimer took;
        took.start();
        QByteArray bytes;
        const Result read = SafeFile::read(fifo, 1024, bytes);
        QVERIFY(!read.ok);
        QVERIFY(read.error.contains(QStringLiteral("not a regular file")));
        QVERIFY(!SafeFile::write(fifo, "x").ok);
        QStringList problems;
        QCOMPARE(OptionsFile::read(fifo, &problems), Options());
        QCOMPARE(problems.size(), 1);
        QVERIFY(!OptionsFile::write(fifo, Options()).ok);
        QVERIFY(SentenceList::read(fifo).problem.contains(QStringLiteral("not a regular file")));
        QVERIFY(took.elapsed() < 2000);
        QVERIFY(QFileInfo(fifo).isFile() == false && QFileInfo::exists(fifo));
    }

    // A write's data reaches the disk before it takes the file's place, and the folder's entry
    // after: each sync is asked for at its step (a missing one leaves a crash an empty file).
    void aWriteIsSyncedAtEachStep()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("seen.txt");
        writeFile(path, "old\n");
        QStringList steps;
        const auto named = [](int fd) { return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget(); };
        SafeFile::SystemCalls calls;
        calls.syncData = [&](int fd) {
            steps << QStringLiteral("data of %1 while the file holds %2")
                         .arg(QFileInfo(named(fd)).fileName().startsWith(SafeFile::temporaryPrefix("seen.txt"))
                                 ? QStringLiteral("the new copy")
                                 : named(fd),
                             QString::fromUtf8(readFile(path)).trimmed());
            return ::fdatasync(fd);
        };
        calls.syncFolder = [&](int fd) {
            steps << QStringLiteral("folder %1 once it holds %2")
                         .arg(named(fd) == QDir(dir.path()).canonicalPath() ? QStringLiteral("of the file") : named(fd),
                             QString::fromUtf8(readFile(path)).trimmed());
            return ::fsync(fd);
        };
        SafeFile::setSystemCallsForTests(&calls);
        const Result written = SafeFile::write(path, "new\n");
        SafeFile::setSystemCallsForTests(nullptr);
        QVERIFY2(written.ok, qPrintable(written.error));
        QCOMPARE(steps,
            (QStringList{"data of the new copy while the file holds old", "folder of the file once it holds new"}));
    }

    // A write that fails or falls short at any step: the old file stays byte for byte, nothing is
    // left beside it, and the reason is said; a write the system takes in pieces is whole.
    void aFailingWriteLosesNothing_data()
    {
        QTest::addColumn<int>("writeError");
        QTest::addColumn<int>("syncError");
        QTest::addColumn<qint64>("piece");
        QTest::addColumn<QString>("said");
        QTest::newRow("a full disk") << ENOSPC << 0 << qint64(0) << QString::fromUtf8(std::strerror(ENOSPC));
        QTest::newRow("the sync fails") << 0 << EIO << qint64(0) << QString::fromUtf8(std::strerror(EIO));
        QTest::newRow("the system writes 3 bytes at a time") << 0 << 0 << qint64(3) << QString();
    }
    void aFailingWriteLosesNothing()
    {
        QFETCH(int, writeError);
        QFETCH(int, syncError);
        QFETCH(qint64, piece);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString path = dir.filePath("tavrinel.txt");
        const QByteArray old = "\"Mine\"\r\n";
        writeFile(path, old);
        SafeFile::SystemCalls calls;
        calls.write = [&](int fd, const char* data, qint64 size) -> qint64 {
            if (writeError) {
                errno = writeError;
                return -1;
            }
            return ::write(fd, data, static_cast<size_t>(piece ? std::min(piece, size) : size));
        };
        calls.syncData = [&](int fd) {
            if (!syncError)
                return ::fdatasync(fd);
            errno = syncError;
            return -1;
        };
        SafeFile::setSystemCallsForTests(&calls);
        const QByteArray wanted = "\"A new sentence, long enough to come in pieces\"\r\n";
        const Result written = SafeFile::write(path, wanted);
        SafeFile::setSystemCallsForTests(nullptr);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tavrinel.txt"});
        if (said.isEmpty()) {
            QVERIFY2(written.ok, qPrintable(written.error));
            QCOMPARE(readFile(path), wanted);
            return;
        }
        QVERIFY(!written.ok);
        QVERIFY2(written.error.contains(said, Qt::CaseInsensitive), qPrintable(written.error));
        QCOMPARE(readFile(path), old);
    }

#endif

    // A write cut short by a kill leaves its temporary file; the next start removes it, and
    // nothing else: the user's own backups, named like a temporary file of another program's,
    // stay.
    void leftoversAreRemoved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("tavrinel.txt");
        const QString ours = SafeFile::temporaryPrefix("tavrinel.txt") + "Ab12Cd";
        for (const QString& name : {QStringLiteral("tavrinel.txt"), ours, QStringLiteral("tavrinel.txt.backup"),
                 QStringLiteral("tavrinel.txt.Ab12Cd"), QStringLiteral("tavrinel.txt.note"),
                 SafeFile::temporaryPrefix("tavrinel.txt") + "1234567",
                 SafeFile::temporaryPrefix("other.txt") + "Ab12Cd"})
            writeFile(dir.filePath(name), "x");
        SafeFile::removeLeftovers({path});
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(!left.contains(ours));
        QCOMPARE(left.size(), 6);
        QVERIFY(left.contains("tavrinel.txt.backup") && left.contains("tavrinel.txt.Ab12Cd"));
    }

#ifdef Q_OS_WIN
    // A write replaces the file whole and leaves nothing beside; one that cannot be made keeps
    // the old file and says why in Windows' own words.
    void aWriteReplacesTheFileOrSaysWhy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("tavrinel.txt");
        QVERIFY(SafeFile::write(path, "old").ok);
        QVERIFY(SafeFile::write(path, "new").ok);
        QCOMPARE(readFile(path), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"tavrinel.txt"});
        // Held open by another program (an editor, a virus scanner), without leave to replace it.
        QFile held(path);
        QVERIFY(held.open(QIODevice::ReadOnly));
        const Result refused = SafeFile::write(path, "other");
        held.close();
        QVERIFY(!refused.ok);
        QVERIFY(!refused.error.isEmpty() && refused.error != QStringLiteral("it cannot be opened"));
        QCOMPARE(readFile(path), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"tavrinel.txt"});
    }
#else
    // A write replaces the file through its link, keeps its permissions, and leaves nothing beside.
    void aWriteKeepsTheFilesWays()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath("real.txt");
        const QString link = dir.filePath("tavrinel.txt");
        writeFile(real, "old");
        QVERIFY(::chmod(QFile::encodeName(real).constData(), 0640) == 0);
        QVERIFY(QFile::link(real, link));
        QVERIFY(SafeFile::write(link, "new").ok);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(real), QByteArray("new"));
        struct stat st { };
        QCOMPARE(::stat(QFile::encodeName(real).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0640u);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    }

    // A link that another user put in the file's place (a shared folder), or on the way to it, is
    // never followed: the user's own file it names is neither read nor written, and the reason said.
    void anotherUsersLinkIsNotFollowed_data()
    {
        QTest::addColumn<bool>("folderLinked");
        QTest::newRow("the file") << false;
        QTest::newRow("a folder on the way") << true;
    }
    void anotherUsersLinkIsNotFollowed()
    {
        QFETCH(bool, folderLinked);
        if (::geteuid() != 0)
            QSKIP("making a link of another user's needs root");
        QTemporaryDir dir;
        const QString secret = dir.filePath("private/secret.txt");
        QVERIFY(QDir().mkpath(dir.filePath("private")));
        writeFile(secret, "the user's own");
        const QString link = folderLinked ? dir.filePath("shared") : dir.filePath("tavrinel-sentences.txt");
        QVERIFY(QFile::link(folderLinked ? dir.filePath("private") : secret, link));
        // Made by "nobody".
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
        const QString path = folderLinked ? link + "/secret.txt" : link;
        QByteArray bytes;
        const Result read = SafeFile::read(path, 1 << 20, bytes);
        QVERIFY(!read.ok);
        QVERIFY2(read.error.contains("another user"), qPrintable(read.error));
        QVERIFY(bytes.isEmpty());
        QVERIFY(!SafeFile::write(path, "overwritten").ok);
        QCOMPARE(readFile(secret), QByteArray("the user's own"));
        // The user's own link is followed.
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), ::getuid(), ::getgid()), 0);
        QVERIFY(SafeFile::read(path, 1 << 20, bytes).ok);
        QCOMPARE(bytes, QByteArray("the user's own"));
    }
#endif
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "test_safefile.moc"
