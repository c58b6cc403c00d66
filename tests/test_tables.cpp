// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ChoiceTables.h"
#include "rules/RandomSource.h"

#include <QLocale>
#include <QtTest>

// Checks the tables from buildChoiceTables(), which turn a list position into a label and a value,
// and the range of RandomSource. Labels and values sit in parallel containers under one index, so
// most tests compare both at the same position. These positions are also what the settings file
// stores, so a shifted entry changes the meaning of saved files.
class TestTables : public QObject {
    Q_OBJECT
private slots:
    void sizes()
    {
        const ChoiceTables t = buildChoiceTables();
        QCOMPARE(t.intervalLabels.size(), 26);
        QCOMPARE(t.intervalCount, 26);
        QCOMPARE(t.displayTimeLabels.size(), 16);
        QCOMPARE(t.displayTimeCount, 16);
        QCOMPARE(t.fromHourLabels.size(), 24);
        QCOMPARE(t.toHourLabels.size(), 24);
        QCOMPARE(t.positionLabels.size(), 6);
        // Unfilled capacity stays zero.
        QCOMPARE(t.intervalSeconds[26], qint16(0));
        // The arrays have room beyond the filled entries, so loops must stop at the counts, not at
        // the capacity.
        QCOMPARE(t.displayTimesMs[16], qint16(0));
        QVERIFY(t.fromTimes[24].isEmpty());
    }

    // The rows probe the ends of each run: 10 to 50 seconds at 2 to 6, then half-minute steps from
    // 7 on. Index 8 gives 60 + 30 = 90 seconds and index 24 gives 60 + 17 * 30 = 570.
    void delays_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("seconds");
        QTest::newRow("3 sec") << 0 << "3 sec" << 3;
        QTest::newRow("5 sec") << 1 << "5 sec" << 5;
        QTest::newRow("10 sec") << 2 << "10 sec" << 10;
        QTest::newRow("50 sec") << 6 << "50 sec" << 50;
        QTest::newRow("1 min") << 7 << "1 min" << 60;
        QTest::newRow("1.5 min") << 8 << "1.5 min" << 90;
        QTest::newRow("9.5 min") << 24 << "9.5 min" << 570;
        QTest::newRow("10 min") << 25 << "10 min" << 600;
    }
    void delays()
    {
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(int, seconds);
        const ChoiceTables t = buildChoiceTables();
        QCOMPARE(t.intervalLabels[index], label);
        QCOMPARE(t.intervalSeconds[index], seconds);
    }

    void minuteLabelsIgnoreLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const ChoiceTables t = buildChoiceTables();
        // The default locale is process-wide, so it is restored before the comparison, which
        // leaves the test on failure. German formatting would give "1,5 min".
        QLocale::setDefault(saved);
        QCOMPARE(t.intervalLabels[8], QStringLiteral("1.5 min"));
    }

    void durations()
    {
        const ChoiceTables t = buildChoiceTables();
        QCOMPARE(t.displayTimeLabels[0], QStringLiteral("10 ms"));
        QCOMPARE(t.displayTimesMs[0], qint16(10));
        // Starts at 1 because entry 0 breaks the pattern: it is 10 ms, where 50 * 0 would be no
        // time at all.
        for (int i = 1; i < 16; ++i) {
            QCOMPARE(t.displayTimesMs[i], qint16(50 * i));
            QCOMPARE(t.displayTimeLabels[i], QString::number(50 * i) + " ms");
        }
    }

    void hours()
    {
        const ChoiceTables t = buildChoiceTables();
        QCOMPARE(t.fromHourLabels[2], QStringLiteral("02:00 H"));
        QCOMPARE(t.fromTimes[2], QStringLiteral("02:00:00"));
        QCOMPARE(t.fromHourLabels[12], QStringLiteral("12:00 H"));
        QCOMPARE(t.toTimes[12], QStringLiteral("12:00:00"));
        QCOMPARE(t.toHourLabels[23], QStringLiteral("23:00 H"));
        QCOMPARE(t.fromTimes, t.toTimes);
    }

    void labels()
    {
        const ChoiceTables t = buildChoiceTables();
        QCOMPARE(t.positionLabels[3], QStringLiteral("Buttom Left Corner"));
        QCOMPARE(t.positionLabels[4], QStringLiteral("Buttom Right Corner"));
        QCOMPARE(t.readySentences[0], QStringLiteral("I'LL BE MORE RELAXED"));
        QCOMPARE(t.readySentences[11], QStringLiteral("I'LL LOOSE WEIGHT"));
    }

    // The fixed seed keeps the run repeatable. 1.0 must stay excluded, as scaling it by 12 would
    // give 12, one past the last index.
    void randomStaysBelowOne()
    {
        RandomSource random(42);
        double lowest = 1, highest = 0;
        for (int i = 0; i < 100000; ++i) {
            const double r = random.next();
            QVERIFY(r >= 0.0 && r < 1.0);
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
            const int index = random.index(12);
            QVERIFY(index >= 0 && index < 12);
        }
        // Of 100000 even draws about 100 fall below 0.001, so a miss here means the range is not
        // covered.
        QVERIFY(lowest < 0.001);
        QVERIFY(highest > 0.999);
    }
};

// No widgets are used, so the test runs without a GUI application or display.
QTEST_GUILESS_MAIN(TestTables)
#include "test_tables.moc"
