// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/VBlankTimes.h"

#include <QtTest>

namespace {

// A snapshot the compositor gave, and what it then tells: the count, and when refresh count + 3
// comes.
struct Snapshot {
    // As the compositor gave it; it may be 0 or go backwards.
    quint64 count;
    qint64 vblankUs;
    double periodUs;
    // What update() must return. When false, the two fields after it are not looked at.
    bool kept;
    // The count VBlankTimes goes by. Without a number from the compositor it is time over period:
    // 12,614,032,877 / 16,666.6 gives 756,845.
    quint64 ourCount;
    // The blank's time plus three periods, to the whole microsecond: 20,000,000 + 3 * 16,666.6
    // gives 20,050,000.
    qint64 threeOnUs;
};

} // namespace

Q_DECLARE_METATYPE(Snapshot)

class TestVBlankTimes : public QObject {
    Q_OBJECT
private slots:
    void snapshots_data()
    {
        QTest::addColumn<QList<Snapshot>>("snapshots");
        const double at60 = 16'666.6;
        QTest::newRow("a counting compositor") << QList<Snapshot>{
            {1000, 20'000'000, at60, true, 1000, 20'050'000}, {1006, 20'100'000, at60, true, 1006, 20'150'000}};
        // Wine numbers no blank (0), times them on a grid of the period.
        QTest::newRow("unnumbered blanks, numbered by their time")
            << QList<Snapshot>{{0, 12'614'032'877, at60, true, 756'845, 12'614'082'877},
                   {0, 12'614'049'544, at60, true, 756'846, 12'614'099'544}};
        // The given 12 is passed over: 1,000,000 us later is 60 periods of 16,666.6, so 5000
        // becomes 5060.
        QTest::newRow("a count that went back goes on from the last") << QList<Snapshot>{
            {5000, 20'000'000, at60, true, 5000, 20'050'000}, {12, 21'000'000, at60, true, 5060, 21'050'000}};
        // Three periods are 20,833.2 us, which rounds to 20,833.
        QTest::newRow("144 Hz") << QList<Snapshot>{{10, 1'000'000, 6'944.4, true, 10, 1'020'833}};
        QTest::newRow("no period: nothing kept") << QList<Snapshot>{{10, 1'000'000, 0, false, 0, 0}};
        QTest::newRow("an absurd period: nothing kept") << QList<Snapshot>{{10, 1'000'000, 2'000'000, false, 0, 0}};
        QTest::newRow("no blank yet") << QList<Snapshot>{{0, 0, at60, false, 0, 0}};
    }
    void snapshots()
    {
        QFETCH(QList<Snapshot>, snapshots);
        // One object takes the whole list, so a later snapshot meets what the earlier one left.
        VBlankTimes blanks;
        for (const Snapshot& s : snapshots) {
            QCOMPARE(blanks.update(s.count, s.vblankUs, s.periodUs), s.kept);
            QCOMPARE(blanks.known(), s.kept);
            if (!s.kept)
                continue;
            QCOMPARE(blanks.lastCount(), s.ourCount);
            QCOMPARE(blanks.timeOf(s.ourCount + 3), s.threeOnUs);
            // Asking for the last blank itself must give back its own time, with no rounding
            // drift.
            QCOMPARE(blanks.timeOf(s.ourCount), s.vblankUs);
        }
    }
};

QTEST_GUILESS_MAIN(TestVBlankTimes)
#include "test_vblanktimes.moc"
