// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"
#include "rules/OptionsFile.h"
#include "rules/Pause.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

namespace {

// Differs from the defaults in one flag, which is off by default, so a test that writes this and
// reads it back can tell a stored value from a missing one.
Options fullScreenOn()
{
    Options options;
    options.pauseOverFullScreen = true;
    return options;
}

// Starts from the defaults and lets the callable alter them, so a row names only the options it
// expects to differ. The result is compared as a whole, so a key that wrongly changed some other
// option fails the row too.
template <typename Change>
Options with(Change change)
{
    Options options;
    change(options);
    return options;
}

} // namespace

// Lets whole Options values travel through the QVariant-based test table: addColumn<Options>() and
// QFETCH need the type registered.
Q_DECLARE_METATYPE(Options)

class TestOptions : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls read() once for each row here. The last column is how many messages reading
    // must add to the list, not whether it failed.
    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<int>("problems");
        // Empty content makes read() skip creating the file, so this row covers a path where
        // nothing exists: defaults and no message.
        QTest::newRow("no file") << QByteArray() << false << 0;
        QTest::newRow("on") << QByteArray("[pause]\nfullscreen=true\n") << true << 0;
        QTest::newRow("off") << QByteArray("[pause]\nfullscreen=false\n") << false << 0;
        QTest::newRow("bad value: the default, said") << QByteArray("[pause]\nfullscreen=maybe\n") << false << 1;
        QTest::newRow("other keys only") << QByteArray("[later]\nthing=1\n") << false << 0;
        // The length is given because the first byte is NUL: without it the array would end there,
        // be empty, and repeat the "no file" row.
        QTest::newRow("binary junk") << QByteArray("\x00\xff\x01[[[=\n", 8) << false << 0;
        // If a lone CR did not end a line, the whole content would be one comment starting at ";"
        // and the option would stay off.
        QTest::newRow("CR alone ends a line") << QByteArray("; old Mac\r[pause]\rfullscreen=true\r") << true << 0;
        QTest::newRow("CR LF") << QByteArray("[pause]\r\nfullscreen=true\r\n") << true << 0;
        // Larger than an options file can be: what fits is read, the rest is not, and that is said.
        const QByteArray padding = "; " + QByteArray(1000, 'p') + "\n";
        // Each padding line is 1003 bytes, so 300 of them make 300,900 bytes after the key. The
        // key still counts, and the cut is reported once.
        QTest::newRow("too large: the first keys read, said")
            << "[pause]\nfullscreen=true\n" + padding.repeated(300) << true << 1;
        // The same amount of data with the key last: it begins at byte 300,900, beyond what is
        // read, so the default stands and the one message is about the size.
        QTest::newRow("too large: the later keys not read, said") << padding.repeated(300)
                + "[pause]\nfullscreen=true\n" << false << 1;
    }
    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, fullScreen);
        QFETCH(int, problems);
        QTemporaryDir dir;
        const QString path = dir.filePath("tavrinel-messenger.conf");
        if (!content.isEmpty())
            writeFile(path, content);
        QStringList said;
        const Options options = OptionsFile::read(path, &said);
        QCOMPARE(options.pauseOverFullScreen, fullScreen);
        QCOMPARE(said.size(), problems);
        // For the row without a file this also needs readFile() to give an empty array for a path
        // that does not exist.
        QCOMPARE(readFile(path), content); // reading never rewrites
    }

    // Each key of the sentences, days, screens, display and bar, its bad values meaning its default.
    void readChoices_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Options>("expected");
        QTest::addColumn<int>("problems");
        QTest::newRow("list, shuffled, own file")
            << QByteArray("[sentences]\nsource=list\norder=shuffle\nfile=/tmp/mine.txt\n") << with([](Options& o) {
                   o.sentenceSource = SentenceSource::List;
                   o.sentenceOrder = SentenceOrdering::Shuffle;
                   o.sentencesFile = "/tmp/mine.txt";
               })
            << 0;
        QTest::newRow("any case and spaces")
            << QByteArray("[sentences]\nsource= List \n[screens]\nshow-on=ALL\n") << with([](Options& o) {
                   o.sentenceSource = SentenceSource::List;
                   o.showOn = ShowOn::All;
               })
            << 0;
        // One bit a day with Monday lowest: 1 + 2 + 4 + 8 + 16 = 0x1f.
        QTest::newRow("working days") << QByteArray("[schedule]\ndays=mon,tue,wed,thu,fri\n")
                                      << with([](Options& o) { o.days = 0x1f; }) << 0;
        // Saturday is 0x20 and Sunday 0x40, together 0x60; the order in which the file names them
        // has no effect on the mask.
        QTest::newRow("days in any order, quoted")
            << QByteArray("[schedule]\ndays=\"sun, sat\"\n") << with([](Options& o) { o.days = 0x60; }) << 0;
        QTest::newRow("pointer") << QByteArray("[screens]\nshow-on=pointer\n")
                                 << with([](Options& o) { o.showOn = ShowOn::Pointer; }) << 0;
        QTest::newRow("display backend") << QByteArray("[display]\nbackend=Wayland\n")
                                         << with([](Options& o) { o.backend = DisplayBackend::Wayland; }) << 0;
        QTest::newRow("bar that fits its sentence")
            << QByteArray("[bar]\nfit=true\n") << with([](Options& o) { o.barFit = true; }) << 0;
        QTest::newRow("away after 10 minutes, do not disturb")
            << QByteArray("[pause]\nidle-minutes= 10\ndo-not-disturb=true\nkept-awake=true\n") << with([](Options& o) {
                   o.idleMinutes = 10;
                   o.pauseDoNotDisturb = true;
                   o.pauseKeptAwake = true;
               })
            << 0;
        // 24 * 60 = 1440 is itself accepted; the next row starts one above it.
        QTest::newRow("away: a day at most")
            << QByteArray("[pause]\nidle-minutes=1440\n") << with([](Options& o) { o.idleMinutes = 1440; }) << 0;
        // The key stands twice with a bad value each time, yet only one message is expected.
        QTest::newRow("away: past a day, negative, or no number: never, said")
            << QByteArray("[pause]\nidle-minutes=1441\nidle-minutes=-1\n") << Options() << 1;
        QTest::newRow("away: not a number") << QByteArray("[pause]\nidle-minutes=ten\n") << Options() << 1;
        // Six bad keys give six messages: source, order, days, show-on, backend and fit. In days,
        // the valid "mon" is not kept beside "funday"; one unknown name sends the whole list back
        // to its default.
        QTest::newRow("bad values, one message each")
            << QByteArray("[sentences]\nsource=many\norder=random\n[schedule]\ndays=mon,funday\n[screens]\n"
                          "show-on=left\n[display]\nbackend=xorg\n[bar]\nfit=wide\n")
            << Options() << 6;
        // An empty list does not become a mask of 0, which would leave no day at all; it counts as
        // a bad value.
        QTest::newRow("no day at all") << QByteArray("[schedule]\ndays=\n") << Options() << 1;
    }
    void readChoices()
    {
        QFETCH(QByteArray, content);
        QFETCH(Options, expected);
        QFETCH(int, problems);
        QTemporaryDir dir;
        const QString path = dir.filePath("tavrinel-messenger.conf");
        writeFile(path, content);
        QStringList said;
        QCOMPARE(OptionsFile::read(path, &said), expected);
        QCOMPARE(said.size(), problems);
        // Written and read back, every option comes back as it was.
        QVERIFY(OptionsFile::write(path, expected).ok);
        QCOMPARE(OptionsFile::read(path), expected);
    }

    void writeKeepsWhatItDoesNotKnow()
    {
        QTemporaryDir dir;
        // The folder "sub" does not exist yet, so the first write has to create it.
        const QString path = dir.filePath("sub/tavrinel-messenger.conf");
        QVERIFY(OptionsFile::write(path, fullScreenOn()).ok);
        QVERIFY(OptionsFile::read(path).pauseOverFullScreen);
        writeFile(path, readFile(path) + "[future]\nkey=kept\n");
        // Writing the defaults must turn off the key stored earlier, not merely leave out what is
        // default, while the section appended by hand survives.
        QVERIFY(OptionsFile::write(path, Options()).ok);
        QVERIFY(!OptionsFile::read(path).pauseOverFullScreen);
        QVERIFY(readFile(path).contains("key=kept"));
    }

    // Only the lines of the keys it sets change: comments, blank lines, order, unknown keys and
    // lines it cannot read stay byte for byte.
    void writeKeepsCommentsAndOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("tavrinel-messenger.conf");
        // Holds what a rewrite could easily lose: an inline comment, a blank line, a section
        // header without its closing bracket, and file standing before source.
        const QByteArray before = "; my options\n[screens]\n# where\nshow-on=pointer ; inline\n\n[odd line\n"
                                  "[sentences]\nfile=/old/place.txt\nsource=single\n[later]\nkey=kept\n";
        writeFile(path, before);
        Options options;
        options.showOn = ShowOn::All;
        options.sentenceSource = SentenceSource::List;
        options.sentencesFile = QStringLiteral("/home/me/my \"notes\".txt");
        QVERIFY(OptionsFile::write(path, options).ok);
        const QByteArray after = readFile(path);
        // A rewritten line is replaced whole, so "; inline" goes with the old value. The path has
        // quotes in it, so it is written quoted with each inner quote escaped by a backslash. Only
        // the start is compared, leaving room for lines added for options the file did not have.
        QVERIFY2(after.startsWith("; my options\n[screens]\n# where\nshow-on=all\n\n[odd line\n[sentences]\n"
                                  "file=\"/home/me/my \\\"notes\\\".txt\"\nsource=list\n"),
            after.constData());
        QVERIFY(after.contains("[later]\nkey=kept\n"));
        // Shows that reading undoes the quoting and escaping above.
        QCOMPARE(OptionsFile::read(path), options);
        // The default place again: the key goes, the rest stays.
        options.sentencesFile.clear();
        QVERIFY(OptionsFile::write(path, options).ok);
        QVERIFY(!readFile(path).contains("file="));
        QVERIFY(readFile(path).startsWith("; my options\n"));

        // A file written on Windows keeps its CR LF, in the lines rewritten and the lines added.
        writeFile(path, "; mine\r\n[screens]\r\nshow-on=pointer\r\n");
        // The options still choose the list as source, and this file has no such key, so the write
        // must add lines as well as change show-on.
        QVERIFY(OptionsFile::write(path, options).ok);
        const QByteArray crlf = readFile(path);
        QVERIFY2(crlf.startsWith("; mine\r\n[screens]\r\nshow-on=all\r\n"), crlf.constData());
        // Equal counts mean that no line feed stands without its CR, in old and added lines alike.
        QCOMPARE(crlf.count('\n'), crlf.count("\r\n"));
        QCOMPARE(OptionsFile::read(path), options);
    }

    void writeRefusesAFolderInTheWay()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("blocker"), "x");
        // "blocker" is an ordinary file, so no folder of that name can be made; the failure has to
        // come back in ok.
        QVERIFY(!OptionsFile::write(dir.filePath("blocker/tavrinel-messenger.conf"), fullScreenOn()).ok);
    }

    void tomorrowIsTheNextMidnight_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("tomorrow");
        QTest::newRow("afternoon") << QDateTime(QDate(2026, 12, 22), QTime(14, 30))
                                   << QDateTime(QDate(2026, 12, 23), QTime(0, 0));
        QTest::newRow("just before midnight")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)) << QDateTime(QDate(2027, 1, 1), QTime(0, 0));
        // Midnight itself gives the following one, a full day later; returning the same moment
        // would make a pause that is over as it begins.
        QTest::newRow("at midnight") << QDateTime(QDate(2026, 12, 22), QTime(0, 0))
                                     << QDateTime(QDate(2026, 12, 23), QTime(0, 0));
    }
    void tomorrowIsTheNextMidnight()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, tomorrow);
        QCOMPARE(RequestedPause::tomorrow(now), tomorrow);
    }

    void aPauseEndsAtItsTime()
    {
        RequestedPause pause;
        // Any starting value would do: the time is passed in on each call, so the test needs
        // neither a clock nor waiting.
        const qint64 nowMs = 5'000'000;
        QVERIFY(!pause.isPaused(nowMs));
        pause.pauseUntil(nowMs + 15 * 60'000);
        QVERIFY(pause.isPaused(nowMs));
        QVERIFY(pause.isPaused(nowMs + 15 * 60'000 - 1));
        // The end is exclusive: 15 minutes are 900,000 ms, so the pause holds at 5,899,999 and is
        // over at 5,900,000.
        QVERIFY(!pause.isPaused(nowMs + 15 * 60'000));
        pause.pauseUntil(nowMs + 60'000);
        // The pause just set would run to 5,060,000, so at 5,000,000 only resume() can have ended
        // it.
        pause.resume();
        QVERIFY(!pause.isPaused(nowMs));
        QCOMPARE(pauseReasonName(PauseReason::Locked), QStringLiteral("locked"));
        // No reason has an empty name, not a word such as "none".
        QCOMPARE(pauseReasonName(PauseReason::None), QString());
    }
};

// Runs on a QCoreApplication, so these tests need no display; a test that used widgets could not
// be added here.
QTEST_GUILESS_MAIN(TestOptions)
#include "test_options.moc"
