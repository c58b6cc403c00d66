// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/FrameTiming.h"

#include <QtTest>

namespace {

struct CallbackStep {
    quint32 stampMs;
    qint64 heardUs;
    qint64 timeUs;
};

} // namespace

Q_DECLARE_METATYPE(CallbackStep)

class TestFrameTiming : public QObject {
    Q_OBJECT
private slots:
    void framesFor_data()
    {
        QTest::addColumn<int>("displayMs");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<int>("frames");
        QTest::newRow("10 ms at 60 Hz") << 10 << 60.0 << 1;
        QTest::newRow("50 ms at 60 Hz") << 50 << 60.0 << 3;
        QTest::newRow("750 ms at 60 Hz") << 750 << 60.0 << 45;
        QTest::newRow("10 ms at 144 Hz") << 10 << 144.0 << 1;
        QTest::newRow("50 ms at 144 Hz") << 50 << 144.0 << 7;
        QTest::newRow("50 ms at 75 Hz") << 50 << 75.0 << 4;
        QTest::newRow("rate unknown: 60 Hz") << 50 << 0.0 << 3;
        // 22.5006 refreshes, and a period measured a hair long (22.4994): 23 both times.
        QTest::newRow("300 ms at 75 Hz, a near-tie") << 300 << 74.99813 << 23;
        QTest::newRow("300 ms at 75 Hz, a hair the other way") << 300 << 75.00213 << 23;
        QTest::newRow("300 ms at 75 Hz, measured 0.1 % long at another start") << 300 << 74.925 << 23;
        QTest::newRow("just under a half is not a tie") << 292 << 75.0 << 22;
        // Below 50 Hz a 10 ms flash is less than half a refresh: still one.
        QTest::newRow("10 ms at 30 Hz") << 10 << 30.0 << 1;
        QTest::newRow("10 ms at 24 Hz") << 10 << 24.0 << 1;
        QTest::newRow("absurd rate: 60 Hz") << 50 << 100000.0 << 3;
    }
    void framesFor()
    {
        QFETCH(int, displayMs);
        QFETCH(double, hertz);
        QFETCH(int, frames);
        QCOMPARE(FrameTiming::framesFor(displayMs, FrameTiming::periodForRate(hertz)), frames);
    }

    void refreshAt()
    {
        // Anchor refresh 100 at 1 s, 60 Hz: the last refresh at or before a time.
        const double period = 1000.0 / 60;
        QCOMPARE(FrameTiming::refreshAt(100, 1'000'000, period, 1'000'000), quint64(100));
        QCOMPARE(FrameTiming::refreshAt(100, 1'000'000, period, 1'016'000), quint64(100));
        QCOMPARE(FrameTiming::refreshAt(100, 1'000'000, period, 1'017'000), quint64(101));
        QCOMPARE(FrameTiming::refreshAt(100, 1'000'000, period, 999'000), quint64(100));
    }

    // A frame callback heard late is dated by the compositor's stamp, once the stamps are seen to
    // be on the program's clock; stamps of another clock are never used. Each step: the stamp in
    // ms, when it was heard and the time it is given, in us.
    void frameCallbacksAreDatedByTheirStamps_data()
    {
        QTest::addColumn<QList<CallbackStep>>("steps");
        // A refresh counts as two at 120 Hz when heard half a period late.
        QTest::newRow("heard 0.7 ms after its stamp, then one 4.6 ms late: that one by its stamp")
            << QList<CallbackStep>{
                   {5000, 5'000'700, 5'000'700}, {5008, 5'012'600, 5'008'999}, {5016, 5'016'800, 5'016'800}};
        QTest::newRow("the first heard very late: the clock not yet known to be ours") << QList<CallbackStep>{
            {5000, 5'012'600, 5'012'600}, {5008, 5'008'500, 5'008'500}, {5016, 5'021'000, 5'016'999}};
        // A busy machine hears none within a millisecond or two.
        QTest::newRow("every one heard a few ms late: by their stamps from the first")
            << QList<CallbackStep>{{5000, 5'006'000, 5'000'999}, {5016, 5'025'000, 5'016'999}};
        const qint64 wrapUs = (qint64(1) << 32) * 1000;
        QTest::newRow("over the 32-bit stamps' wrap, heard after it and stamped before")
            << QList<CallbackStep>{{0xFFFFFFF6u, wrapUs - 9'300, wrapUs - 9'300},
                   {0xFFFFFFFEu, wrapUs + 3'000, wrapUs - 1'001}, {6u, wrapUs + 6'700, wrapUs + 6'700}};
        QTest::newRow("a clock 40 s behind ours")
            << QList<CallbackStep>{{5000, 45'000'700, 45'000'700}, {5008, 45'012'600, 45'012'600}};
        QTest::newRow("a clock a little ahead: heard before it was stamped")
            << QList<CallbackStep>{{5001, 5'000'700, 5'000'700}, {5009, 5'012'600, 5'012'600}};
        // Another compositor's, after the connection was made anew.
        QTest::newRow("a stamp far behind the others is not taken for a callback heard that late")
            << QList<CallbackStep>{{5000, 5'000'700, 5'000'700}, {1000, 5'024'800, 5'024'800}};
    }
    void frameCallbacksAreDatedByTheirStamps()
    {
        QFETCH(QList<CallbackStep>, steps);
        FrameTiming::FrameCallbackTimes times;
        for (const CallbackStep& step : steps)
            QCOMPARE(times.timeUs(step.stampMs, step.heardUs), step.timeUs);
    }
};

QTEST_GUILESS_MAIN(TestFrameTiming)
#include "test_frametiming.moc"
