// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeClock.h"
#include "rules/FileLock.h"
#include "rules/SeenCounts.h"
#include "rules/SeenRecord.h"
#include "rules/SeenReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

class TestSeen : public QObject {
    Q_OBJECT
private slots:
    // Days and sentences counted, the days without a flash among them, and the file's text
    // bringing back the same counts.
    void countsAndText()
    {
        SeenCounts counts;
        const QDate today(2026, 12, 26);
        for (int i = 0; i < 3; ++i)
            counts.add(today, QStringLiteral("I am calm."));
        counts.add(today, QStringLiteral("Today is good."));
        counts.add(today.addDays(-2), QStringLiteral("Today is good."));
        counts.add(today.addDays(-20), QStringLiteral("Old one\nwith a break"));
        QCOMPARE(counts.countOn(today), 4);
        const QList<SeenCounts::DayCount> days = counts.lastDays(today, 3);
        QCOMPARE(days.size(), 3);
        QCOMPARE(days[0].day, today.addDays(-2));
        QCOMPARE(days[0].count, 1);
        QCOMPARE(days[1].count, 0);
        QCOMPARE(days[2].count, 4);
        const QList<SeenCounts::SentenceCount> week = counts.mostShown(today, 7, 5);
        QCOMPARE(week.size(), 2);
        QCOMPARE(week[0].sentence, QStringLiteral("I am calm."));
        QCOMPARE(week[0].count, 3);
        QCOMPARE(week[1].count, 2);
        QCOMPARE(counts.mostShown(today, 1, 1).size(), 1);
        QCOMPARE(counts.mostShown(today, 30, 5).size(), 3);

        int unread = -1;
        const SeenCounts again = SeenCounts::fromText(counts.toText(), &unread);
        QCOMPARE(unread, 0);
        QCOMPARE(again.toText(), counts.toText());
        // A line break in a sentence would have made two lines of the file.
        QCOMPARE(again.mostShown(today, 30, 5).last().sentence, QStringLiteral("Old one with a break"));
    }

    // The report the command line and the bus give: every day asked for, today last, and the
    // sentences over those days alone.
    void report()
    {
        SeenCounts counts;
        const QDate today(2026, 12, 26);
        counts.add(today, QStringLiteral("Say \"yes\""));
        counts.add(today.addDays(-5), QStringLiteral("Older"));
        const QJsonObject object = QJsonDocument::fromJson(SeenReport::json(counts, today, 3)).object();
        QCOMPARE(object.value(QStringLiteral("today")).toInt(), 1);
        const QJsonArray days = object.value(QStringLiteral("days")).toArray();
        QCOMPARE(days.size(), 3);
        QCOMPARE(days.last().toObject().value(QStringLiteral("date")).toString(), QStringLiteral("2026-12-26"));
        QCOMPARE(days.first().toObject().value(QStringLiteral("count")).toInt(), 0);
        const QJsonArray most = object.value(QStringLiteral("mostShown")).toArray();
        QCOMPARE(most.size(), 1);
        QCOMPARE(most.first().toObject().value(QStringLiteral("sentence")).toString(), QStringLiteral("Say \"yes\""));
        const QString text = SeenReport::text(counts, today, 7);
        QVERIFY(text.startsWith(QStringLiteral("today: 1\n")));
        QVERIFY(text.contains(QStringLiteral("2026-12-21 1\n")));
        QVERIFY(text.contains(QStringLiteral("     1 Older\n")));
    }

    // However long it runs and however many sentences: a year of days, the sentences of a month,
    // the most shown of each day; a new sentence is always counted.
    void keptSmall()
    {
        SeenCounts counts;
        const QDate first(2025, 1, 1);
        for (int day = 0; day < 500; ++day)
            counts.add(first.addDays(day), QStringLiteral("Daily"));
        const QDate last = first.addDays(499);
        for (int i = 0; i < 50; ++i)
            counts.add(last, QStringLiteral("Sentence %1").arg(i));
        QCOMPARE(counts.countOn(last.addDays(-(SeenCounts::KeptDays - 1))), 1);
        QCOMPARE(counts.countOn(last.addDays(-SeenCounts::KeptDays)), 0);
        QCOMPARE(counts.countOn(last), 51);
        QCOMPARE(counts.mostShown(last, 1, 100).size(), SeenCounts::SentencesPerDay);
        QCOMPARE(counts.mostShown(last, 1, 100).first().sentence, QStringLiteral("Daily"));
        const QList<SeenCounts::SentenceCount> month = counts.mostShown(last.addDays(-1), 400, 100);
        QCOMPARE(month.size(), 1);
        QCOMPARE(month[0].count, SeenCounts::SentenceDays - 1);
        QVERIFY(counts.toText().size() < 8 * 1024);
        counts.add(last, QString(5000, QLatin1Char('x')));
        QCOMPARE(counts.mostShown(last, 1, 1).size(), 1);
        QVERIFY(counts.toText().size() < 16 * 1024);
    }

    // A clock set ahead, or back, for a flash or a while: its days are kept beside the real ones,
    // which are all there when the clock is right again, in memory and in the file written whole.
    void aClockSetWrongLosesNoRealDay_data()
    {
        QTest::addColumn<int>("offByDays");
        QTest::newRow("two years ahead") << 730;
        QTest::newRow("a day ahead") << 1;
        QTest::newRow("five years back") << -1826;
    }
    void aClockSetWrongLosesNoRealDay()
    {
        QFETCH(int, offByDays);
        QTemporaryDir folder;
        FakeClock clock;
        const QString path = folder.filePath(QStringLiteral("state/tavrinel-messenger/seen.txt"));
        const QDate today = clock.date;
        {
            SeenRecord record(path, clock);
            record.load();
            for (int day = 0; day < 3; ++day) {
                clock.date = today.addDays(day - 2);
                for (int i = 0; i < 10 * (day + 1); ++i)
                    record.count(QStringLiteral("Calm"));
            }
            record.save();
        }
        SeenRecord record(path, clock);
        record.load();
        clock.date = today.addDays(offByDays);
        record.count(QStringLiteral("Calm"));
        // Written whole, as at the first save after a start.
        record.save();
        clock.date = today;
        record.count(QStringLiteral("Calm"));
        record.count(QStringLiteral("Calm"));
        record.save();
        for (const SeenCounts& counts : {record.counts(), SeenRecord::read(path)}) {
            QCOMPARE(counts.countOn(today.addDays(-2)), 10);
            QCOMPARE(counts.countOn(today.addDays(-1)), 20);
            QCOMPARE(counts.countOn(today), 32);
            QCOMPARE(counts.countOn(today.addDays(offByDays)), 1);
            QCOMPARE(counts.mostShown(today, 3, 1).first().count, 62);
        }
#ifdef Q_OS_UNIX
        // The user's sentences, for the user alone.
        QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());
#endif
    }

    // Two programs of the user's on one record (a second session, su, cron), each writing it whole
    // now and then; then the file cut short or put back from an old copy from outside: every flash
    // is still counted in the file.
    void noCountIsLostToAnotherWriter()
    {
        QTemporaryDir folder;
        FakeClock clock;
        const QString path = folder.filePath(QStringLiteral("seen.txt"));
        SeenRecord one(path, clock);
        one.load();
        {
            SeenRecord other(path, clock);
            other.load();
            for (int i = 0; i < 10; ++i) {
                for (SeenRecord* record : {&one, &other}) {
                    record->count(QStringLiteral("Calm"));
                    record->save();
                }
            }
            QCOMPARE(SeenRecord::read(path).countOn(clock.date), 20);
        }
        one.count(QStringLiteral("Calm"));
        one.save();
        QCOMPARE(SeenRecord::read(path).countOn(clock.date), 21);
        // An old copy put back (a backup, a sync tool).
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write(SeenCounts::seenLine(clock.date, QStringLiteral("Calm")));
        old.close();
        one.count(QStringLiteral("Calm"));
        one.save();
        QCOMPARE(SeenRecord::read(path).countOn(clock.date), 22);
        // Emptied, then replaced by another file.
        QVERIFY(QFile::resize(path, 0));
        one.count(QStringLiteral("Calm"));
        one.save();
        QCOMPARE(SeenRecord::read(path).countOn(clock.date), 23);
        QVERIFY(QFile::remove(path));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(SeenCounts::seenLine(clock.date, QStringLiteral("Calm")).repeated(30));
        old.close();
        for (int i = 0; i < 3; ++i) {
            one.count(QStringLiteral("Calm"));
            one.save();
        }
        QCOMPARE(SeenRecord::read(path).countOn(clock.date), 33);
    }

    // The writers of one record take turns across processes: while another program holds the lock,
    // it cannot be had, and it can as soon as that one lets it go.
    void writersTakeTurns()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("seen.txt"));
        QProcess other;
        other.start(QStringLiteral(TAVRINEL_LOCKHOLDER), {path});
        QVERIFY(other.waitForReadyRead(10000));
        QCOMPARE(other.readAll().trimmed(), QByteArrayLiteral("held"));
        QVERIFY(!FileLock(path, FileLock::Wait::No).isHeld());
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(10000));
        QCOMPARE(other.exitCode(), 0);
        QVERIFY(FileLock(path, FileLock::Wait::No).isHeld());
        // And while this one holds it, the other cannot have it.
        const FileLock held(path);
        QVERIFY(held.isHeld());
        QProcess late;
        late.start(QStringLiteral(TAVRINEL_LOCKHOLDER), {path});
        QVERIFY(late.waitForFinished(10000));
        QCOMPARE(late.exitCode(), 1);
    }

    // A file larger than any the program writes: its first megabyte, to the last whole line.
    void aHugeRecordIsReadToItsFirstMegabyte()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("seen.txt"));
        const QByteArray line("seen 2026-12-22 x\n");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(line.repeated(3 * SeenRecord::MaxFileBytes / 2 / line.size()));
        file.close();
        QCOMPARE(SeenRecord::read(path).countOn(QDate(2026, 12, 22)), int(SeenRecord::MaxFileBytes / line.size()));
    }

    // What a reader meets in a file edited or cut short: every readable line counts, the rest
    // is passed over and counted as unread, and nothing throws the counts off.
    void oddFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("today");
        QTest::addColumn<int>("unread");
        QTest::newRow("empty") << QByteArray() << 0 << 0;
        QTest::newRow("CR LF") << QByteArray("day 2026-12-26 5\r\n5 Calm\r\n") << 5 << 0;
        QTest::newRow("cut short") << QByteArray("day 2026-12-26 5\n3 Cal") << 5 << 1;
        QTest::newRow("flashes appended")
            << QByteArray("day 2026-12-26 5\nseen 2026-12-26 Calm\nseen 2026-12-26\n") << 7 << 0;
        QTest::newRow("an appended flash cut short")
            << QByteArray("seen 2026-12-26 Calm\nseen 2026-12-26 Ca") << 1 << 1;
        QTest::newRow("an appended flash of no day") << QByteArray("seen 2026-13-26 Calm\n") << 0 << 1;
        QTest::newRow("sentence before any day") << QByteArray("3 Calm\nday 2026-12-26 2\n") << 2 << 1;
        QTest::newRow("bad date") << QByteArray("day 2026-13-40 2\n1 Calm\n") << 0 << 2;
        QTest::newRow("negative") << QByteArray("day 2026-12-26 -2\n") << 0 << 1;
        QTest::newRow("past the largest number") << QByteArray("day 2026-12-26 99999999999\n") << 0 << 1;
        QTest::newRow("plus sign") << QByteArray("day 2026-12-26 +2\n") << 0 << 1;
        QTest::newRow("a day twice") << QByteArray("day 2026-12-26 2\nday 2026-12-26 3\n") << 5 << 0;
        QTest::newRow("sentences above the day's count") << QByteArray("day 2026-12-26 1\n7 Calm\n") << 7 << 0;
        QTest::newRow("binary") << QByteArray("day 2026-12-26 1\n\0\xff\xfe 3\n", 23) << 1 << 1;
        QTest::newRow("comment") << QByteArray("# day 2026-12-26 9\nday 2026-12-26 1\n") << 1 << 0;
    }
    void oddFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, today);
        QFETCH(int, unread);
        int passedOver = -1;
        const SeenCounts counts = SeenCounts::fromText(text, &passedOver);
        QCOMPARE(counts.countOn(QDate(2026, 12, 26)), today);
        QCOMPARE(passedOver, unread);
    }

    // The record on disk: each flash written at once, read back by another; a file it cannot
    // read is never written over; a failed write said once.
    void record()
    {
        QTemporaryDir folder;
        FakeClock clock;
        const QString path = folder.filePath(QStringLiteral("state/tavrinel-messenger/seen.txt"));
        SeenRecord record(path, clock);
        QSignalSpy problems(&record, &SeenRecord::problem);
        record.load();
        record.count(QStringLiteral("Calm"));
        record.save();
        clock.date = clock.date.addDays(1);
        record.count(QStringLiteral("Calm"));
        QVERIFY(!SeenRecord::read(path).countOn(clock.date));
        record.save();
        QCOMPARE(SeenRecord::read(path).countOn(clock.date), 1);
        QCOMPARE(SeenRecord::read(path).mostShown(clock.date, 2, 1).first().count, 2);
        SeenRecord later(path, clock);
        later.load();
        QCOMPARE(later.counts().toText(), record.counts().toText());
        QCOMPARE(problems.count(), 0);

        // A line appended a flash, read at once by another; written whole now and then.
        for (int i = 0; i < SeenRecord::MaxAppended + 5; ++i) {
            record.count(QStringLiteral("Calm"));
            record.save();
            if (i == 0)
                QCOMPARE(SeenRecord::read(path).countOn(clock.date), 2);
        }
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY2(bytes.count("\nseen ") < 10, bytes.constData());
        QCOMPARE(SeenRecord::read(path).countOn(clock.date), SeenRecord::MaxAppended + 6);

#ifdef Q_OS_UNIX
        // Not a file it can read (a FIFO): counted in memory, the FIFO left as it was.
        const QString fifo = folder.filePath(QStringLiteral("fifo.txt"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        SeenRecord aside(fifo, clock);
        QSignalSpy toldAside(&aside, &SeenRecord::problem);
        aside.load();
        for (int i = 0; i < 2; ++i) {
            aside.count(QStringLiteral("Calm"));
            aside.save();
        }
        QCOMPARE(toldAside.count(), 1);
        QCOMPARE(aside.counts().countOn(clock.date), 2);
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());

#endif

        // Its folder cannot be made: said once, however many flashes.
        QFile blocker(folder.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SeenRecord blocked(folder.filePath(QStringLiteral("blocked/seen.txt")), clock);
        QSignalSpy told(&blocked, &SeenRecord::problem);
        blocked.load();
        for (int i = 0; i < 3; ++i) {
            blocked.count(QStringLiteral("Calm"));
            blocked.save();
        }
        QVERIFY(!blocked.problemText().isEmpty());
        QCOMPARE(told.count(), 1);
        QCOMPARE(blocked.counts().countOn(clock.date), 3);
    }
};

QTEST_GUILESS_MAIN(TestSeen)
#include "test_seen.moc"
