// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Placement.h"
#include "rules/RandomSource.h"

#include <QtTest>

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void fixedPositions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("expected");
        // 1024 x 768 screen, 463 x 47 bar; half pixels go down.
        QTest::newRow("Screen Center") << 0 << QPoint(280, 360);
        QTest::newRow("Top Left Corner") << 1 << QPoint(0, 0);
        QTest::newRow("Top Right Corner") << 2 << QPoint(561, 0);
        QTest::newRow("Buttom Left Corner") << 3 << QPoint(0, 721);
        QTest::newRow("Buttom Right Corner") << 4 << QPoint(561, 721);
        QTest::newRow("no selection") << -1 << QPoint(280, 360);
        QTest::newRow("past the list") << 6 << QPoint(280, 360);
    }
    void fixedPositions()
    {
        QFETCH(int, index);
        QFETCH(QPoint, expected);
        RandomSource random(1);
        QCOMPARE(messagePosition(index, {1024, 768}, {463, 47}, random), expected);
    }

    void randomStaysOnScreenAndMoves()
    {
        RandomSource random(7);
        QSet<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const QPoint p = messagePosition(5, {1024, 768}, {463, 47}, random);
            QVERIFY(p.x() >= 0 && p.x() <= 561);
            QVERIFY(p.y() >= 0 && p.y() <= 721);
            seen.insert(p.x() * 1000 + p.y());
        }
        QVERIFY(seen.size() > 1900);
    }

    void randomDrawsLeftThenTop()
    {
        RandomSource expected(99);
        const double r1 = expected.next();
        const double r2 = expected.next();
        RandomSource random(99);
        const QPoint p = messagePosition(5, {1024, 768}, {463, 47}, random);
        QCOMPARE(p.x(), static_cast<int>(std::floor(static_cast<float>(r1) * 561.0f)));
        QCOMPARE(p.y(), static_cast<int>(std::floor(static_cast<float>(r2) * 721.0f)));
    }
};

QTEST_GUILESS_MAIN(TestPlacement)
#include "test_placement.moc"
