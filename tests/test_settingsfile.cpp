// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Settings.h"
#include "rules/SettingsFile.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Checks how the ten settings become bytes and come back, first in memory and then through real
// files. The in-memory tests compare exact bytes, the count of values read and the values
// themselves. The disk tests cover a first write into new folders, a refused write, a folder in
// the file's place, a saver killed midway and an oversized file. defaultApplied() and DefaultFile
// hold the same settings, once as a struct and once as bytes, so a changed default must be changed
// in both. The disk tests make their own temporary folders and share no files.
AppliedSettings defaultApplied()
{
    AppliedSettings a;
    a.intervalIndex = Defaults::IntervalIndex;
    a.displayTimeIndex = Defaults::DisplayTimeIndex;
    a.wholeDay = Defaults::WholeDay;
    a.fromHourIndex = Defaults::FromHourIndex;
    a.toHourIndex = Defaults::ToHourIndex;
    a.positionIndex = Defaults::PositionIndex;
    a.restartNextDay = Defaults::RestartNextDay;
    a.keepMinimized = Defaults::KeepMinimized;
    return a;
}

// Ten values, one to a CRLF line, in a fixed order: text, delay, display time, whole day, hour
// window, from hour, to hour, position, restart next day, keep minimized. Written out by hand, not
// built with encode(), so that a change of the format shows up as a failure.
const QByteArray DefaultFile = "\"Tavrinel Messages Are Helpful\"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n"
                               "#TRUE#\r\n#FALSE#\r\n";

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void defaultsAreByteForByte()
    {
        // defaultApplied() does not set hourWindow, yet the fifth line is expected to be #FALSE#.
        QCOMPARE(SettingsFile::encode(QString::fromLatin1(InitialSentence), defaultApplied()), DefaultFile);
    }

    // The texts contain the format's own marks: separators, quotes, surrounding blanks and a flag
    // word. Without correct quoting they would be split, trimmed or taken for another value.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("commas") << "Calm, clear, kind";
        QTest::newRow("quotes") << "He said \"yes\", twice \"\"";
        QTest::newRow("80 characters") << QString(80, QLatin1Char('x'));
        // The dash and the Chinese characters have no Latin-1 byte, so this row fails if encode()
        // writes Latin-1.
        QTest::newRow("non-ASCII") << QString::fromUtf8("Ruhig bleiben – ça va, ÄÖÜ ß 你好");
        QTest::newRow("leading blanks") << "   spaced";
        QTest::newRow("only blanks") << "   ";
        QTest::newRow("empty") << "";
        QTest::newRow("#TRUE#") << "#TRUE#";
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        AppliedSettings a;
        a.intervalIndex = 25;
        // An index of -1 means a list with no selection and has to survive the trip with its sign.
        a.displayTimeIndex = -1;
        a.wholeDay = false;
        a.hourWindow = true;
        // The window from 23 to 0 ends before it starts. Encoding and decoding must carry it
        // unchanged; judging the hours is not their task.
        a.fromHourIndex = 23;
        a.toHourIndex = 0;
        a.positionIndex = 5;
        a.restartNextDay = false;
        a.keepMinimized = true;
        const QByteArray bytes = SettingsFile::encode(text, a);
        QString readText;
        AppliedSettings b;
        QCOMPARE(SettingsFile::decode(bytes, readText, b), 10);
        QCOMPARE(readText, text);
        QCOMPARE(b, a);
    }

    void eightyCharactersGiveAnEightyTwoCharacterLine()
    {
        const QByteArray bytes = SettingsFile::encode(QString(80, QLatin1Char('a')), defaultApplied());
        // The offset of the first line end is the length of the first line: 80 letters and 2
        // quotes make 82.
        QCOMPARE(bytes.indexOf("\r\n"), 82);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // How many values were accepted before reading stopped, from 0 to 10. The later columns
        // then show the initial 0 and false for fields that were not reached: a file cut after
        // three values gives delay 4 but whole day false.
        QTest::addColumn<int>("valuesRead");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("delayIndex");
        QTest::addColumn<bool>("wholeDay");

        QTest::newRow("defaults") << DefaultFile << 10 << "Tavrinel Messages Are Helpful" << 1 << true;
        QByteArray lf = DefaultFile;
        lf.replace("\r\n", "\n");
        QTest::newRow("LF line ends") << lf << 10 << "Tavrinel Messages Are Helpful" << 1 << true;
        QByteArray cr = DefaultFile;
        cr.replace("\r\n", "\r");
        QTest::newRow("CR line ends") << cr << 10 << "Tavrinel Messages Are Helpful" << 1 << true;
        // Without the last two bytes the tenth value ends at the end of the data and must still
        // count.
        QTest::newRow("no final line end")
            << DefaultFile.chopped(2) << 10 << "Tavrinel Messages Are Helpful" << 1 << true;
        QTest::newRow("blanks around values")
            << QByteArray("  \"hi\"  \r\n 7 \r\n\t1\r\n #FALSE# \r\n#TRUE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n")
            << 10 << "hi" << 7 << false;
        // A comma separates values just as a line end does, so four lines still give ten values.
        // The comma inside the quotes belongs to the text.
        QTest::newRow("commas separate values")
            << QByteArray("\"a, b\",3,1\r\n#TRUE#,#FALSE#\r\n8,18,0\r\n#TRUE#,#FALSE#\r\n") << 10 << "a, b" << 3
            << true;
        // Without quotes the text stops at "hello". The rest, " world", then stands where the
        // delay belongs and is no number, so the count stays at 1.
        QTest::newRow("unquoted text ends at a comma")
            << QByteArray("hello, world\r\n2\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << 1
            << "hello" << 0 << false;
        QTest::newRow("both option flags false")
            << QByteArray("\"x\"\r\n1\r\n1\r\n#FALSE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << 10 << "x"
            << 1 << false;
        QTest::newRow("flags in any case")
            << QByteArray("\"x\"\r\n1\r\n1\r\n#true#\r\n#False#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << 10 << "x"
            << 1 << true;
        QTest::newRow("cut after line 3") << QByteArray("\"x\"\r\n4\r\n1\r\n") << 3 << "x" << 4 << false;
        QTest::newRow("empty") << QByteArray() << 0 << "" << 0 << false;
        QTest::newRow("number where a flag belongs")
            << QByteArray("\"x\"\r\n1\r\n1\r\n1\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << 3 << "x" << 1
            << false;
        QTest::newRow("flag where a number belongs")
            << QByteArray("\"x\"\r\n#TRUE#\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << 1
            << "x" << 0 << false;
        QTest::newRow("word for a number")
            << QByteArray("\"x\"\r\nfive\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << 1
            << "x" << 0 << false;
        // 32768 is one more than a signed 16-bit value holds. It must be refused, not wrapped
        // round to -32768, so the delay keeps its initial 0.
        QTest::newRow("past 16 bits") << QByteArray(
            "\"x\"\r\n32768\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n")
                                      << 1 << "x" << 0 << false;
        QTest::newRow("16-bit edges") << QByteArray(
            "\"x\"\r\n-32768\r\n32767\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n")
                                      << 10 << "x" << -32768 << true;
        // decode() checks the form and the 16-bit range, not whether a list has such an entry: 40
        // and -5 pass here.
        QTest::newRow("minus one and out of range are well formed")
            << QByteArray("\"x\"\r\n-1\r\n40\r\n#TRUE#\r\n#FALSE#\r\n-5\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << 10
            << "x" << -1 << true;
        // The empty line counts as a malformed number. If it were skipped, the next line's 1 would
        // become the delay and the values would shift.
        QTest::newRow("empty line for a number")
            << QByteArray("\"x\"\r\n\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << 1 << "x"
            << 0 << false;
        // With no closing quote the text takes in everything up to the end, line ends included, so
        // nothing is left for the delay.
        QTest::newRow("unterminated quote") << QByteArray("\"never closed\r\n1\r\n") << 1 << "never closed\r\n1\r\n"
                                            << 0 << false;
        // The byte E9 followed by a quote is not valid UTF-8, so the text has to be read as
        // Latin-1 to give "é".
        QTest::newRow("Latin-1 text") << QByteArray("\"caf\xe9\"\r\n1\r\n") << 2 << QString::fromUtf8("café") << 1
                                      << false;
        QTest::newRow("garbage after closing quote")
            << QByteArray("\"a\"junk\r\n2\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << 10
            << "a" << 2 << true;
        QTest::newRow("extra lines are ignored") << DefaultFile + "junk\r\n"
                                                 << 10 << "Tavrinel Messages Are Helpful" << 1 << true;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, valuesRead);
        QFETCH(QString, text);
        QFETCH(int, delayIndex);
        QFETCH(bool, wholeDay);
        QString readText;
        AppliedSettings a;
        QCOMPARE(SettingsFile::decode(bytes, readText, a), valuesRead);
        QCOMPARE(readText, text);
        QCOMPARE(a.intervalIndex, delayIndex);
        QCOMPARE(a.wholeDay, wholeDay);
    }

    void writeIsWholeAndReadBack()
    {
        QTemporaryDir dir;
        // Neither "sub" nor "folder" exists yet, so write() has to create both.
        const QString path = dir.filePath("sub/folder/tavrinel.txt");
        QVERIFY(SettingsFile::isMissingOrEmpty(path));
        QVERIFY(SettingsFile::write(path, DefaultFile).ok);
        QByteArray bytes;
        QVERIFY(SettingsFile::read(path, bytes).ok);
        QCOMPARE(bytes, DefaultFile);
        QVERIFY(!SettingsFile::isMissingOrEmpty(path));
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir.filePath("sub/folder")).entryList(QDir::Files), QStringList{"tavrinel.txt"});
    }

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("tavrinel.txt");
        QVERIFY(SettingsFile::write(path, DefaultFile).ok);
        // The folder loses its write permission, not the file. On Unix, writing straight into the
        // existing file would still succeed, so the expected failure also shows that write() does
        // not work that way.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
#ifdef Q_OS_UNIX
        // Root ignores permissions: the write is tried as nobody.
        const bool asRoot = ::geteuid() == 0;
        if (asRoot)
            QCOMPARE(::seteuid(65534), 0);
        const Result r = SettingsFile::write(path, "other");
        if (asRoot)
            QCOMPARE(::seteuid(0), 0);
#else
        // A folder's permissions do not stop a write on Windows; another program that holds the
        // file open without leave to replace it does.
        QFile held(path);
        QVERIFY(held.open(QIODevice::ReadOnly));
        const Result r = SettingsFile::write(path, "other");
        held.close();
#endif
        // The result is checked only after user and permissions are restored: a failed check
        // leaves the function at once, and the temporary folder could then not be cleaned up.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QByteArray bytes;
        QVERIFY(SettingsFile::read(path, bytes).ok);
        QCOMPARE(bytes, DefaultFile);
    }

    void awkwardPaths()
    {
        QTemporaryDir dir;
        QByteArray bytes;
        // A folder in the file's place is neither read nor overwritten.
        QVERIFY(QDir(dir.path()).mkdir("tavrinel.txt"));
        const QString folder = dir.filePath("tavrinel.txt");
        QVERIFY(!SettingsFile::isMissingOrEmpty(folder));
        QVERIFY(!SettingsFile::read(folder, bytes).ok);
        QVERIFY(!SettingsFile::write(folder, DefaultFile).ok);
        QVERIFY(!SettingsFile::read(dir.filePath("missing.txt"), bytes).ok);
    }

    void killedWhileSavingLeavesOneWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("tavrinel.txt");
        // After a kill the file must equal one of these two byte arrays, so they have to match
        // what the saver program writes. Their lengths differ widely, so a cut or mixed file
        // equals neither.
        AppliedSettings a;
        a.intervalIndex = 1;
        const QByteArray first = SettingsFile::encode(QStringLiteral("short"), a);
        a.intervalIndex = 25;
        const QByteArray second = SettingsFile::encode(QString(80, QLatin1Char('L')), a);
        // The fixed seed gives the same row of pauses, 0 to 29 ms, in every run.
        QRandomGenerator random(7);
        for (int round = 0; round < 25; ++round) {
            QProcess saver;
            saver.start(QStringLiteral(TAVRINEL_SAVESTRESS), {path});
            // The pause counts from the saver's first output. In the first round no file exists
            // beforehand, so the read below relies on one being in place by then.
            QVERIFY(saver.waitForReadyRead(10000));
            QTest::qSleep(static_cast<int>(random.bounded(30)));
            saver.kill();
            QVERIFY(saver.waitForFinished(10000));
            QByteArray bytes;
            QVERIFY(SettingsFile::read(path, bytes).ok);
            QVERIFY2(bytes == first || bytes == second, bytes.constData());
        }
    }

    void largeFileIsReadOnlyInPart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(DefaultFile);
        f.write(QByteArray(4 * 1024 * 1024, 'z'));
        f.close();
        QByteArray bytes;
        QVERIFY(SettingsFile::read(path, bytes).ok);
        // A longer file is cut at the limit, not refused; the ten values at its start must still
        // decode.
        QCOMPARE(bytes.size(), SettingsFile::MaxReadBytes);
        QString text;
        AppliedSettings a;
        QCOMPARE(SettingsFile::decode(bytes, text, a), 10);
    }
};

// Needs no display, as only a QCoreApplication is created.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settingsfile.moc"
