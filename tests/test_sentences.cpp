// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RandomSource.h"
#include "rules/SentenceList.h"
#include "rules/Weekdays.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks how the bytes of a sentence file become a list or a reason for refusing it, in which
// order the sentences are handed out, and which weekdays a text names. A slot ending in _data
// fills a Qt Test table, and the slot of the same name then runs once for each row, fetching the
// values by column name. RandomSource gets fixed seeds, so a failing shuffle can be named by its
// seed. The slots share no state: each builds its own lists, orders and temporary folder.
class TestSentences : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QString>("problem"); // a word of the reason; empty when usable
        QTest::newRow("one a line") << QByteArray("First\nSecond\n") << QStringList{"First", "Second"} << "";
        QTest::newRow("comments and blanks left out")
            << QByteArray("# mine\n\nFirst\n   \n  # indented comment\nSecond") << QStringList{"First", "Second"} << "";
        QTest::newRow("CR LF") << QByteArray("First\r\nSecond\r\n") << QStringList{"First", "Second"} << "";
        // The doubled CR leaves an empty line between the second and third sentence, which must
        // not become an empty sentence.
        QTest::newRow("CR alone (old Mac)")
            << QByteArray("First\rSecond\r\rThird") << QStringList{"First", "Second", "Third"} << "";
        // The literal is split because F is a hex digit: joined up, the last escape would read on
        // into the word First.
        QTest::newRow("a BOM") << QByteArray("\xef\xbb\xbf"
                                             "First\n")
                               << QStringList{"First"} << "";
        QTest::newRow("spaces around kept out") << QByteArray("  First \t\n") << QStringList{"First"} << "";
        QTest::newRow("a '#' inside stays") << QByteArray("We are #1\n") << QStringList{"We are #1"} << "";
        QTest::newRow("UTF-8") << QByteArray("Grüße, 世界\n") << QStringList{QString::fromUtf8("Grüße, 世界")} << "";
        QTest::newRow("80 characters") << QByteArray(80, 'a') << QStringList{QString(80, 'a')} << "";
        // One line too long costs the good line before it as well; the reason counts lines from 1.
        QTest::newRow("81 characters: the whole list refused")
            << QByteArray("Fine\n" + QByteArray(81, 'a') + "\n") << QStringList{} << "line 2";
        // Each of these letters takes two bytes in UTF-8, so a limit on bytes would see 160 and
        // refuse the row.
        QTest::newRow("80 characters counted, not bytes")
            << QString(80, QChar(0x00e9)).toUtf8() << QStringList{QString(80, QChar(0x00e9))} << "";
        // A family emoji is five code points (eleven UTF-16 units) and one character to a reader.
        const QByteArray family = "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7";
        QByteArray families;
        for (int i = 0; i < 80; ++i)
            families += family;
        // At 18 bytes and five code points each, these are 1440 bytes and 400 code points, so only
        // a count of whole visible characters accepts the row.
        QTest::newRow("80 emoji are 80 characters") << families << QStringList{QString::fromUtf8(families)} << "";
        QTest::newRow("81 emoji are too many") << families + family << QStringList{} << "longer than 80";
        QTest::newRow("invalid UTF-8") << QByteArray("Fine\n\xc3\x28\n") << QStringList{} << "UTF-8";
        QTest::newRow("Latin-1") << QByteArray("Gr\xfc\xdf"
                                               "e\n")
                                 << QStringList{} << "UTF-8";
        // The length is passed because the bytes contain zeros, where a plain C string would end.
        // They are valid UTF-8, so checking the encoding alone would not refuse them.
        QTest::newRow("binary") << QByteArray("PK\x03\x04\0\0", 6) << QStringList{} << "text";
        QTest::newRow("empty") << QByteArray() << QStringList{} << "no sentence";
        QTest::newRow("comments only") << QByteArray("# nothing yet\n\n") << QStringList{} << "no sentence";
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, sentences);
        QFETCH(QString, problem);
        const SentenceList list = SentenceList::parse(bytes);
        QCOMPARE(list.sentences, sentences);
        QCOMPARE(list.usable(), problem.isEmpty());
        // Only a word of the reason is looked for, so the rest of the message can be reworded
        // without touching the table.
        QVERIFY2(list.problem.contains(problem), qPrintable(list.problem));
    }

    void readFromDisk()
    {
        QTemporaryDir dir;
        QCOMPARE(SentenceList::read(dir.filePath("none.txt")).problem, QStringLiteral("it is missing"));
        QVERIFY(!SentenceList::read(dir.path()).usable());
        QFile file(dir.filePath("big.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte past the limit, and nothing but blank lines: without the size check the reason
        // would be that there is no sentence, not the size.
        file.write(QByteArray(SentenceList::MaxFileBytes + 1, '\n'));
        file.close();
        QVERIFY(SentenceList::read(file.fileName()).problem.contains("1 MiB"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Kept\n");
        // QFile buffers what it writes, so the file must be closed before read() opens it by name.
        file.close();
        QCOMPARE(SentenceList::read(file.fileName()).sentences, QStringList{"Kept"});
#ifdef Q_OS_UNIX
        // A link to itself is there, and says why it cannot be read.
        const QString loop = dir.filePath("loop.txt");
        QVERIFY(QFile::link(loop, loop));
        // An existence check that follows links fails on a loop just as on a missing file, so the
        // two cases have to be told apart.
        const QString why = SentenceList::read(loop).problem;
        QVERIFY2(why.contains("cannot be read") && !why.contains("missing"), qPrintable(why));
        QVERIFY(file.setPermissions(QFileDevice::Permissions()));
        if (!file.open(QIODevice::ReadOnly)) // root reads anything
            QVERIFY(SentenceList::read(file.fileName()).problem.contains("cannot be read"));
#endif
    }

    void inTurn()
    {
        RandomSource random(1);
        SentenceOrder order(random);
        QCOMPARE(order.next(), QString());
        order.setSentences({"a", "b", "c"});
        QStringList seen;
        // Seven calls over three sentences make two full rounds and one more, which leaves "b" as
        // the next one for the check after the list is set again.
        for (int i = 0; i < 7; ++i)
            seen.append(order.next());
        QCOMPARE(seen, (QStringList{"a", "b", "c", "a", "b", "c", "a"}));
        // The same list read again goes on where it was; a changed one starts over.
        order.setSentences({"a", "b", "c"});
        QCOMPARE(order.next(), QStringLiteral("b"));
        order.setSentences({"x", "y"});
        QCOMPARE(order.next(), QStringLiteral("x"));
    }

    // Every sentence once a round, and never the same twice in a row, also across a round's seam.
    void shuffle_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
        QTest::newRow("seven") << 7;
    }
    void shuffle()
    {
        QFETCH(int, count);
        QStringList sentences;
        // The names are single digits, so sorting them as text below gives back this order; from
        // ten sentences on, "10" would sort before "2".
        for (int i = 0; i < count; ++i)
            sentences.append(QString::number(i));
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            RandomSource random(seed);
            SentenceOrder order(random);
            order.setSentences(sentences);
            order.setShuffled(true);
            // Kept outside the loop over rounds, so the first sentence of a round is also compared
            // with the last of the round before.
            QString last;
            QStringList firstRound;
            for (int round = 0; round < 20; ++round) {
                QStringList seen;
                for (int i = 0; i < count; ++i) {
                    const QString sentence = order.next();
                    QVERIFY2(sentence != last, qPrintable(QStringLiteral("seed %1 round %2").arg(seed).arg(round)));
                    last = sentence;
                    seen.append(sentence);
                }
                if (round == 0)
                    firstRound = seen;
                seen.sort();
                QCOMPARE(seen, sentences);
            }
            // A short list may rightly come out in its own order, two sentences about half the
            // time, so this is asked only of seven, with one fixed seed.
            if (count == 7 && seed == 1)
                QVERIFY(firstRound != sentences); // it does shuffle
        }
        RandomSource random(3);
        SentenceOrder single(random);
        single.setShuffled(true);
        // With a single sentence the rule against repeats has to give way, and next() must still
        // return it each time.
        single.setSentences({"only"});
        QCOMPARE(single.next(), QStringLiteral("only"));
        QCOMPARE(single.next(), QStringLiteral("only"));
    }

    void days_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mask"); // -1: not a list of days
        QTest::addColumn<QString>("written");
        // Qt Test checks at run time that a value has its column's type, hence the cast to int.
        QTest::newRow("every day") << "mon,tue,wed,thu,fri,sat,sun" << int(Weekdays::Every)
                                   << "mon,tue,wed,thu,fri,sat,sun";
        // Monday is bit 0, so Saturday is 0x20 and Sunday 0x40, together 0x60. Writing follows the
        // order of the week, not that of the input.
        QTest::newRow("weekend, any order") << "Sun , sat" << 0x60 << "sat,sun";
        QTest::newRow("twice is once") << "mon,mon" << 0x01 << "mon";
        QTest::newRow("unknown day") << "mon,funday" << -1 << "";
        QTest::newRow("none") << " , " << -1 << "";
        QTest::newRow("full names are not days") << "monday" << -1 << "";
    }
    void days()
    {
        QFETCH(QString, text);
        QFETCH(int, mask);
        QFETCH(QString, written);
        const std::optional<Weekdays::Mask> days = Weekdays::fromText(text);
        QCOMPARE(days ? int(*days) : -1, mask);
        if (days)
            QCOMPARE(Weekdays::toText(*days), written);
    }

    void dayRule()
    {
        const QDate monday(2026, 12, 21);
        const Weekdays::Mask workingDays = *Weekdays::fromText("mon,tue,wed,thu,fri");
        // The 21st is a Monday, so i = 4 is Friday the 25th, still allowed, and i = 5 is Saturday
        // the 26th, the first day refused.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(Weekdays::allows(workingDays, monday.addDays(i)), i < 5);
        QVERIFY(Weekdays::allows(Weekdays::Every, monday.addDays(6)));
        // An invalid date has no weekday, so even the mask of every day must refuse it.
        QVERIFY(!Weekdays::allows(Weekdays::Every, QDate()));
    }
};

QTEST_GUILESS_MAIN(TestSentences)
#include "test_sentences.moc"
