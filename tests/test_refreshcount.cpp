// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RefreshCount.h"

#include <QtTest>
#include <cmath>

// Refreshes counted by time alone: answers one after another, then a pause of a few seconds
// between flashes, which a period off by a percent miscounts by refreshes.
class TestRefreshCount : public QObject {
    Q_OBJECT

    // The answer to true refresh k of an output of `periodUs`, stamped in whole milliseconds as
    // KWin stamps them (dated at the end of the millisecond, as the program reads them).
    static qint64 stamp(qint64 k, double periodUs, qint64 lateUs = 0)
    {
        const auto us = static_cast<qint64>(std::llround(1'000'000'000.0 + double(k) * periodUs)) + lateUs;
        return us / 1000 * 1000 + 999;
    }

private slots:
    void pauseCounted_data()
    {
        QTest::addColumn<double>("periodUs");
        QTest::addColumn<double>("statedUs");
        QTest::addColumn<int>("lateEvery");
        QTest::addColumn<int>("lateUs");
        QTest::addColumn<int>("missEvery");
        // KWin's virtual output; sway's headless one, whose timer runs at 62.3 Hz under a mode of
        // 60.
        QTest::newRow("60 Hz, whole ms") << 16666.667 << 16666.667 << 0 << 0 << 0;
        QTest::newRow("62.3 Hz under a stated 60") << 16051.364 << 16666.667 << 0 << 0 << 0;
        QTest::newRow("144 Hz") << 6944.444 << 6944.444 << 0 << 0 << 0;
        // A busy machine: some answers drawn late (by less than half a refresh: more is a refresh
        // missed, by time alone), off the refreshes' times, some refreshes missed.
        QTest::newRow("60 Hz, late answers") << 16666.667 << 16666.667 << 5 << 6000 << 0;
        QTest::newRow("60 Hz, late and missed") << 16666.667 << 16666.667 << 3 << 7000 << 7;
        QTest::newRow("60 Hz, every other late") << 16666.667 << 16666.667 << 2 << 4000 << 0;
    }

    // However the answers came before, a refresh after a pause of 3.6 s has its true count.
    void pauseCounted()
    {
        QFETCH(double, periodUs);
        QFETCH(double, statedUs);
        QFETCH(int, lateEvery);
        QFETCH(int, lateUs);
        QFETCH(int, missEvery);
        RefreshCount count;
        count.setStatedPeriodUs(statedUs);
        qint64 k = 0;
        count.note(1, stamp(k, periodUs));
        // Three flashes of about a second each, with pauses between.
        for (int flash = 0; flash < 3; ++flash) {
            for (int i = 1; i <= 60; ++i) {
                ++k;
                if (missEvery > 0 && i % missEvery == 0)
                    continue;
                const bool late = lateEvery > 0 && i % lateEvery == 0;
                const qint64 at = stamp(k, periodUs, late ? lateUs : 0);
                const quint64 counted = count.count(at);
                if (counted != 0)
                    count.note(counted, at);
            }
            // Answers on time before the pause (one just after a late one is no refresh of its own).
            quint64 last = 0;
            for (int clean = 0; clean < 2; ++clean) {
                ++k;
                if (const quint64 counted = count.count(stamp(k, periodUs)); counted != 0) {
                    last = counted;
                    count.note(counted, stamp(k, periodUs));
                }
            }
            QVERIFY(last != 0);
            const qint64 before = k;
            const quint64 countedBefore = last;
            k += std::llround(3'600'000.0 / periodUs);
            const quint64 after = count.count(stamp(k, periodUs));
            QCOMPARE(after - countedBefore, quint64(k - before));
            count.note(after, stamp(k, periodUs));
        }
        if (statedUs > 0)
            QVERIFY2(
                std::abs(count.periodUs() - periodUs) < 0.05 * statedUs, qPrintable(QString::number(count.periodUs())));
    }

    // A drawing within a refresh of the last (for another client) is no refresh of its own; the
    // first answers, before any period, count one each.
    void edges()
    {
        RefreshCount count;
        QCOMPARE(count.count(1000), quint64(1));
        count.note(1, 1000);
        QCOMPARE(count.count(17000), quint64(2)); // no period yet: the next
        count.setStatedPeriodUs(16666.667);
        count.note(2, 17'666);
        QCOMPARE(count.count(17'666 + 5000), quint64(0));
        QCOMPARE(count.count(17'666 + 16'667), quint64(3));
        QCOMPARE(count.count(17'666 + 2 * 16'667), quint64(4)); // a missed refresh: two
    }
};

QTEST_GUILESS_MAIN(TestRefreshCount)
#include "test_refreshcount.moc"
