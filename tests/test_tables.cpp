#include "core/ChoiceTables.h"
#include "core/RandomSource.h"

#include <QLocale>
#include <QtTest>

class TestTables : public QObject {
    Q_OBJECT
private slots:
    void sizes()
    {
        const ChoiceTables t = BuildChoiceTables();
        QCOMPARE(t.delayLabels.size(), 26);
        QCOMPARE(t.delayCount, 26);
        QCOMPARE(t.durationLabels.size(), 16);
        QCOMPARE(t.durationCount, 16);
        QCOMPARE(t.fromLabels.size(), 24);
        QCOMPARE(t.toLabels.size(), 24);
        QCOMPARE(t.positionLabels.size(), 6);
        // Unfilled capacity stays zero.
        QCOMPARE(t.Delays[26], qint16(0));
        QCOMPARE(t.Durations[16], qint16(0));
        QVERIFY(t.FromTimes[24].isEmpty());
    }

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
        const ChoiceTables t = BuildChoiceTables();
        QCOMPARE(t.delayLabels[index], label);
        QCOMPARE(t.Delays[index], seconds);
    }

    void minuteLabelsIgnoreLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const ChoiceTables t = BuildChoiceTables();
        QLocale::setDefault(saved);
        QCOMPARE(t.delayLabels[8], QStringLiteral("1.5 min"));
    }

    void durations()
    {
        const ChoiceTables t = BuildChoiceTables();
        QCOMPARE(t.durationLabels[0], QStringLiteral("10 ms"));
        QCOMPARE(t.Durations[0], qint16(10));
        for (int i = 1; i < 16; ++i) {
            QCOMPARE(t.Durations[i], qint16(50 * i));
            QCOMPARE(t.durationLabels[i], QString::number(50 * i) + " ms");
        }
    }

    void hours()
    {
        const ChoiceTables t = BuildChoiceTables();
        QCOMPARE(t.fromLabels[2], QStringLiteral("02:00 H"));
        QCOMPARE(t.FromTimes[2], QStringLiteral("02:00:00"));
        QCOMPARE(t.fromLabels[12], QStringLiteral("12:00 H"));
        QCOMPARE(t.ToTimes[12], QStringLiteral("12:00:00"));
        QCOMPARE(t.toLabels[23], QStringLiteral("23:00 H"));
        QCOMPARE(t.FromTimes, t.ToTimes);
    }

    void labels()
    {
        const ChoiceTables t = BuildChoiceTables();
        QCOMPARE(t.positionLabels[3], QStringLiteral("Buttom Left Corner"));
        QCOMPARE(t.positionLabels[4], QStringLiteral("Buttom Right Corner"));
        QCOMPARE(t.Suggestions[0], QStringLiteral("I'LL BE MORE RELAXED"));
        QCOMPARE(t.Suggestions[11], QStringLiteral("I'LL LOOSE WEIGHT"));
    }

    void randomStaysBelowOne()
    {
        RandomSource random(42);
        double lowest = 1, highest = 0;
        for (int i = 0; i < 100000; ++i) {
            const double r = random.Next();
            QVERIFY(r >= 0.0 && r < 1.0);
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
            const int index = random.Index(12);
            QVERIFY(index >= 0 && index < 12);
        }
        QVERIFY(lowest < 0.001);
        QVERIFY(highest > 0.999);
    }
};

QTEST_GUILESS_MAIN(TestTables)
#include "test_tables.moc"
