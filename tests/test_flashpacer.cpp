// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/FlashPacer.h"
#include "rules/FrameTiming.h"
#include "rules/MessageDisplay.h"
#include "rules/RefreshClock.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// Answers only when the test says so, on a time base the test sets.
class FakeRefreshClock final : public RefreshClock {
public:
    void requestRefresh(quint64 count) override { requests << count; }
    qint64 nowUs() const override { return now; }
    bool isSteady() const override { return steady; }
    bool answersAfterRefresh() const override { return afterRefresh; }
    void answer(quint64 count, qint64 timeUs) { emit refreshed(count, timeUs); }

    QList<quint64> requests;
    qint64 now = 1'000'000'000;
    bool steady = true;
    bool afterRefresh = false;
};

class FakeDisplay final : public MessageDisplay {
public:
    void showMessage() override
    {
        visible = true;
        ++shows;
    }
    void hideMessage() override { visible = false; }
    double refreshRate() const override { return rate; }
    std::optional<RefreshStamp> drawingStamp() const override { return stamp; }
    bool visible = false;
    std::optional<RefreshStamp> stamp;
    int shows = 0;
    double rate = 60;
};

constexpr qint64 Period60Us = 16667;

struct CallbackStep {
    quint32 stampMs;
    qint64 heardUs;
    qint64 timeUs;
};

struct Fixture {
    Fixture()
    {
        pacer.setDisplay(&display);
        pacer.setRefreshClock(&clock);
    }
    // The clock answers the first request with a past refresh, then the next one as it happens.
    void startOnRefresh(quint64 count)
    {
        const qint64 previous = clock.now - 5000;
        clock.answer(count - 1, previous);
        QCOMPARE(clock.requests.last(), count);
        clock.now = previous + Period60Us;
        clock.answer(count, clock.now);
    }
    // A flash whose start is asked for and answered as it happens, on refreshes `periodUs` apart
    // from `originUs`; the flash is asked for `leadUs` after the refresh before its start.
    void flashAskedAt(quint64 start, int displayMs, qint64 originUs, qint64 periodUs = Period60Us, qint64 leadUs = 1000)
    {
        clock.now = originUs + static_cast<qint64>(start - 1) * periodUs + leadUs;
        pacer.flash(displayMs);
        if (clock.requests.last() == 0)
            clock.answer(start - 1, clock.now);
        QCOMPARE(clock.requests.last(), start);
        clock.now = originUs + static_cast<qint64>(start) * periodUs;
        clock.answer(start, clock.now);
        QTRY_VERIFY(display.visible);
    }
    // Whether the pacer hid the bar no sooner than earliestMs after `since`, and before a timer of
    // latestMs started now fired: a loaded machine delays both alike, and timers fire in the order
    // they are due, so this holds however late the event loop runs.
    bool hiddenBetween(const QElapsedTimer& since, qint64 earliestMs, int latestMs)
    {
        qint64 at = -1;
        bool late = false;
        QEventLoop loop;
        QTimer reference;
        reference.setSingleShot(true);
        reference.setTimerType(Qt::PreciseTimer);
        QObject::connect(&reference, &QTimer::timeout, &loop, [&] {
            late = at < 0;
            loop.quit();
        });
        QObject::connect(&pacer, &FlashPacer::hidden, &loop, [&] {
            at = since.elapsed();
            loop.quit();
        });
        reference.start(static_cast<int>(std::max<qint64>(0, latestMs - since.elapsed())));
        loop.exec();
        if (late || at < earliestMs)
            qWarning("hidden at %lld ms, wanted %lld to %d", static_cast<long long>(at),
                static_cast<long long>(earliestMs), latestMs);
        return !late && at >= earliestMs;
    }
    // Whether the bar is shown before a timer of `ms` started now fires (due later, it fires
    // later, however late the event loop runs).
    bool shownWithin(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        return display.visible;
    }
    FakeRefreshClock clock;
    FakeDisplay display;
    FlashPacer pacer;
};

} // namespace

Q_DECLARE_METATYPE(CallbackStep)

class TestFlashPacer : public QObject {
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

    // A flash called off before it is seen never reaches the screen, whichever step it had come
    // to; one already seen runs its time.
    void aFlashNotYetSeenIsCalledOff_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("calledOff");
        QTest::newRow("waiting for its refresh") << 0 << true;
        QTest::newRow("its refresh heard, the show a margin away") << 1 << true;
        QTest::newRow("shown, not yet drawn") << 2 << true;
        QTest::newRow("drawn: on the screen") << 3 << false;
    }
    void aFlashNotYetSeenIsCalledOff()
    {
        QFETCH(int, step);
        QFETCH(bool, calledOff);
        Fixture f;
        int seen = 0;
        connect(&f.pacer, &FlashPacer::shownOnScreen, this, [&] { ++seen; });
        const qint64 origin = f.clock.now;
        if (step == 0) {
            f.pacer.flash(50);
        } else if (step == 1) {
            f.pacer.flash(50);
            f.clock.answer(9, origin);
            f.clock.now = origin + Period60Us;
            f.clock.answer(10, f.clock.now);
        } else {
            f.flashAskedAt(10, 50, origin);
            if (step == 3)
                f.pacer.drawn();
        }
        QCOMPARE(f.pacer.callOff(), calledOff);
        if (calledOff) {
            // Past the margin, the clock's patience and the undrawn limit's first moments alike.
            QTest::qWait(FlashPacer::ClockPatienceMs + 50);
            QVERIFY(!f.display.visible);
            QCOMPARE(f.display.shows, step == 2 ? 1 : 0);
            QCOMPARE(seen, 0);
            QVERIFY(!f.pacer.isFlashing());
        } else {
            QVERIFY(f.display.visible);
            QCOMPARE(seen, 1);
            QVERIFY(f.pacer.isFlashing());
        }
    }

    // Before the first flash the period is measured on the clock: the first flash is counted in
    // it, not in the screen's reported rate (144 Hz here, the screen saying 60).
    void thePeriodIsMeasuredBeforeTheFirstFlash()
    {
        Fixture f;
        f.display.rate = 60;
        constexpr qint64 period144Us = 6944;
        f.pacer.measurePeriod();
        QCOMPARE(f.clock.requests, QList<quint64>{0});
        f.clock.now += 100;
        f.clock.answer(500, f.clock.now); // at once: no refresh instant
        QCOMPARE(f.clock.requests.last(), quint64(501));
        // Refreshes one after another for the phase, then one far on for the period.
        const qint64 baseline = f.clock.now + period144Us;
        for (quint64 count = 501; count < 501 + FlashPacer::StartRefreshes; ++count) {
            QCOMPARE(f.clock.requests.last(), count);
            f.clock.now = baseline + period144Us * static_cast<qint64>(count - 501);
            f.clock.answer(count, f.clock.now);
            QVERIFY(!f.pacer.periodConfirmed());
        }
        QCOMPARE(f.clock.requests.last(), quint64(501 + FlashPacer::MinPeriodSpan));
        f.clock.now = baseline + period144Us * FlashPacer::MinPeriodSpan;
        f.clock.answer(501 + FlashPacer::MinPeriodSpan, f.clock.now);
        QVERIFY(f.pacer.periodConfirmed());
        QVERIFY(std::abs(f.pacer.periodMs() - 6.944) < 0.001);
        const qsizetype asked = f.clock.requests.size();
        f.clock.answer(600, f.clock.now + 1000); // nothing more is asked for
        QCOMPARE(f.clock.requests.size(), asked);
        // 750 ms at 144 Hz is 108 refreshes, not the 45 of the reported 60 Hz.
        QCOMPARE(FrameTiming::framesFor(750, f.pacer.periodMs()), 108);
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
        QTest::newRow("the first heard late: the clock not yet known to be ours") << QList<CallbackStep>{
            {5000, 5'004'600, 5'004'600}, {5008, 5'008'500, 5'008'500}, {5016, 5'021'000, 5'016'999}};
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

    void shownAfterARefreshAndHiddenAfterItsFrames()
    {
        Fixture f;
        f.pacer.flash(50);
        QCOMPARE(f.clock.requests, QList<quint64>{0});
        QVERIFY(!f.display.visible); // not before a refresh
        f.startOnRefresh(101);
        QVERIFY(!f.display.visible); // a margin after the refresh
        QTRY_VERIFY(f.display.visible);
        f.clock.now += 3000;
        f.pacer.drawn(); // before refresh 102: seen at 102, 103, 104
        QCOMPARE(f.pacer.frames(), 3);
        QCOMPARE(f.clock.requests.last(), quint64(104));
        f.clock.now += 2 * Period60Us;
        f.clock.answer(103, f.clock.now); // not yet
        QTest::qWait(10);
        QVERIFY(f.display.visible);
        f.clock.now += Period60Us;
        f.clock.answer(104, f.clock.now);
        QVERIFY(f.display.visible);
        QTRY_VERIFY(!f.display.visible);
        QVERIFY(f.pacer.lastFlashOnClock());
        QVERIFY(!f.pacer.isFlashing());
    }

    // A compositor answers once its refresh is drawn: the bar is shown and hidden at once on its
    // answers, with no margin for a busy machine's late wake-up to add to; an X server's answers
    // wait the margin.
    void aCompositorsAnswersAreActedOnAtOnce_data()
    {
        QTest::addColumn<bool>("afterRefresh");
        QTest::newRow("a compositor") << true;
        QTest::newRow("an X server") << false;
    }
    void aCompositorsAnswersAreActedOnAtOnce()
    {
        QFETCH(bool, afterRefresh);
        Fixture f;
        f.clock.steady = false;
        f.clock.afterRefresh = afterRefresh;
        f.pacer.flash(50);
        f.startOnRefresh(101);
        QCOMPARE(f.shownWithin(FlashPacer::MarginMs - 1), afterRefresh);
        QTRY_VERIFY(f.display.visible);
        f.clock.now += 1000;
        f.pacer.drawn();
        QCOMPARE(f.clock.requests.last(), quint64(104));
        f.clock.now += 3 * Period60Us;
        f.clock.answer(104, f.clock.now);
        QElapsedTimer since;
        since.start();
        if (afterRefresh)
            QVERIFY(f.hiddenBetween(since, 0, FlashPacer::MarginMs - 1));
        else
            QVERIFY(f.hiddenBetween(since, FlashPacer::MarginMs, 1000));
    }

    void aDrawingThatMissesARefreshCountsFromTheNext()
    {
        Fixture f;
        f.pacer.flash(10);
        f.startOnRefresh(101);
        QTRY_VERIFY(f.display.visible);
        f.clock.now += 20000; // drawn after refresh 102
        f.pacer.drawn();
        QCOMPARE(f.pacer.frames(), 1);
        QCOMPARE(f.clock.requests.last(), quint64(103));
    }

    // Hearing of the drawing late (a busy machine, a busy server) must not lengthen the flash: the
    // display's answer right behind the drawing tells which refresh it came after. A display with
    // real refreshes stamps it with that refresh's instant, one without with the moment it answered
    // (and the nearest count).
    void theDrawingsStampTellsItsRefresh_data()
    {
        QTest::addColumn<qint64>("heardUs");
        QTest::addColumn<bool>("stamped");
        QTest::addColumn<quint64>("stampCount");
        QTest::addColumn<qint64>("stampUs");
        QTest::addColumn<quint64>("end");
        // Times after refresh 200, the flash's start; refresh 201 is 16.7 ms after it.
        QTest::newRow("no stamp: from the refresh after hearing")
            << qint64(20000) << false << quint64(0) << qint64(0) << quint64(202);
        QTest::newRow("answered before 201, heard after")
            << qint64(20000) << true << quint64(201) << qint64(12000) << quint64(201);
        QTest::newRow("answered after 201") << qint64(20000) << true << quint64(201) << qint64(18000) << quint64(202);
        QTest::newRow("stamped with 200's instant")
            << qint64(20000) << true << quint64(200) << qint64(100) << quint64(201);
        // A real refresh's stamp a little before where it is foretold is still that refresh.
        QTest::newRow("stamped with 201's instant, a little early")
            << qint64(20000) << true << quint64(201) << qint64(Period60Us - 300) << quint64(202);
        QTest::newRow("a later stamp never lengthens it")
            << qint64(3000) << true << quint64(202) << qint64(34000) << quint64(201);
        QTest::newRow("a stamp of before the flash")
            << qint64(20000) << true << quint64(150) << qint64(-50 * Period60Us) << quint64(202);
    }
    void theDrawingsStampTellsItsRefresh()
    {
        QFETCH(qint64, heardUs);
        QFETCH(bool, stamped);
        QFETCH(quint64, stampCount);
        QFETCH(qint64, stampUs);
        QFETCH(quint64, end);
        Fixture f;
        f.clock.steady = false; // every end asked for, so the requests show it
        const qint64 origin = f.clock.now;
        const auto at = [origin](quint64 count) { return origin + static_cast<qint64>(count) * Period60Us; };
        // Flashes before it measure the period and tell where refreshes fall.
        for (quint64 start : {100, 140, 180}) {
            f.flashAskedAt(start, 10, origin);
            f.clock.now = at(start) + 3000;
            f.pacer.drawn();
            QCOMPARE(f.clock.requests.last(), start + 1);
            f.clock.now = at(start + 1);
            f.clock.answer(start + 1, f.clock.now);
            QTRY_VERIFY(!f.display.visible);
        }
        QVERIFY(f.pacer.periodConfirmed());
        f.flashAskedAt(200, 10, origin);
        if (stamped)
            f.display.stamp = RefreshStamp{stampCount, at(200) + stampUs};
        f.clock.now = at(200) + heardUs;
        f.pacer.drawn();
        QCOMPARE(f.pacer.frames(), 1);
        QCOMPARE(f.clock.requests.last(), end);
        f.pacer.hideNow();
    }

    // An answer that came late must not move the refreshes the drawing is told on: late by a
    // millisecond there, a bar drawn just after the refresh after its start would be counted from
    // the start and hidden before it is ever seen. Neither the line the later refreshes are
    // foretold on (tilted by the last answer it was measured to) nor a start answered late.
    void aLateAnswerLeavesTheRefreshesWhereTheyAre_data()
    {
        QTest::addColumn<qint64>("lastEndLateUs");
        QTest::addColumn<bool>("startForetold");
        QTest::addColumn<qint64>("startLateUs");
        QTest::addColumn<qint64>("drawnUs");
        // Both late answers are within what a busy server does, so the line goes on through them.
        QTest::newRow("the line's last answer late") << qint64(1400) << true << qint64(0) << qint64(800);
        QTest::newRow("the start's answer late") << qint64(0) << false << qint64(1200) << qint64(500);
    }
    void aLateAnswerLeavesTheRefreshesWhereTheyAre()
    {
        QFETCH(qint64, lastEndLateUs);
        QFETCH(bool, startForetold);
        QFETCH(qint64, startLateUs);
        QFETCH(qint64, drawnUs);
        Fixture f;
        f.clock.steady = false; // every start and end asked for, so the answers are the test's
        const qint64 origin = f.clock.now;
        constexpr qint64 period144 = 6944;
        f.display.rate = 144;
        const auto at = [origin](quint64 count) { return origin + static_cast<qint64>(count) * period144; };
        for (quint64 start : {100, 160, 220, 280}) {
            f.flashAskedAt(start, 10, origin, period144);
            f.clock.now = at(start) + 3000;
            f.pacer.drawn();
            QCOMPARE(f.clock.requests.last(), start + 1);
            f.clock.now = at(start + 1) + (start == 280 ? lastEndLateUs : 0);
            f.clock.answer(start + 1, f.clock.now);
            QTRY_VERIFY(!f.display.visible);
        }
        const quint64 start = 320;
        const qsizetype asked = f.clock.requests.size();
        f.clock.steady = startForetold;
        f.clock.now = at(start - 1) + 1000;
        f.pacer.flash(10);
        QCOMPARE(f.clock.requests.size(), asked + (startForetold ? 0 : 1));
        if (!startForetold) {
            f.clock.now = at(start) + startLateUs;
            f.clock.answer(start, f.clock.now);
        }
        QTRY_VERIFY(f.display.visible);
        // Drawn just after the refresh after the start, and the end asked for, so the request shows it.
        f.clock.steady = false;
        f.clock.now = at(start + 1) + drawnUs;
        f.pacer.drawn();
        QCOMPARE(f.pacer.frames(), 1);
        QCOMPARE(f.clock.requests.last(), start + 2);
        f.pacer.hideNow();
    }

    void theFirstAnswerIsNeverTheStart()
    {
        // However fresh it looks: it may be about a refresh already past.
        Fixture f;
        f.pacer.flash(10);
        f.clock.answer(7, f.clock.now);
        QCOMPARE(f.clock.requests, (QList<quint64>{0, 8}));
        QTest::qWait(10);
        QVERIFY(!f.display.visible);
        f.clock.answer(8, f.clock.now + Period60Us);
        QTRY_VERIFY(f.display.visible);
    }

    void theMeasuredPeriodCountsFrames()
    {
        // A 144 Hz screen that reports no rate: the clock's own refreshes tell the period.
        Fixture f;
        f.display.rate = 0;
        const qint64 period144 = 6944;
        const qint64 origin = f.clock.now;
        const auto at = [origin, period144](quint64 count) { return origin + static_cast<qint64>(count) * period144; };
        const auto flash = [&f, &at, origin, period144](quint64 start) {
            f.flashAskedAt(start, 50, origin, period144);
            f.pacer.drawn();
            // Asked for until the refreshes can be foretold; then timed from them.
            const quint64 end = f.clock.requests.last();
            if (end != start) {
                f.clock.now = at(end);
                f.clock.answer(end, f.clock.now);
            }
            QTRY_VERIFY(!f.display.visible);
        };
        flash(1000);
        QCOMPARE(f.pacer.frames(), 3); // the screen's rate unknown: 60 Hz at first
        flash(5000); // 28 s on: asked for again
        QCOMPARE(f.pacer.frames(), 7);
        QVERIFY(qAbs(f.pacer.periodMs() - 6.944) < 0.001);
    }

    void refreshesThatMovedForetellNothing()
    {
        // A compositor that draws only on demand starts its refreshes afresh after a pause: the
        // end of the flash after is asked for, not foretold from where the refreshes were.
        Fixture f;
        qint64 origin = f.clock.now;
        const auto at = [&origin](quint64 count) { return origin + static_cast<qint64>(count) * Period60Us; };
        bool endAsked = false;
        const auto flash = [&](quint64 start) {
            f.clock.now = at(start - 1) + 1000;
            f.pacer.flash(100);
            if (f.clock.requests.last() == 0)
                f.clock.answer(start - 1, f.clock.now);
            f.clock.now = at(start);
            f.clock.answer(f.clock.requests.last(), f.clock.now);
            QTRY_VERIFY(f.display.visible);
            f.clock.now += 3000;
            f.pacer.drawn();
            const quint64 end = f.clock.requests.last();
            endAsked = end == start + 6;
            if (endAsked) {
                f.clock.now = at(end);
                f.clock.answer(end, f.clock.now);
            }
            QTRY_VERIFY(!f.display.visible);
        };
        for (quint64 start : {1500, 3000, 4500, 6000}) // 25 s apart: each start asked for
            flash(start);
        QVERIFY(!endAsked); // foretold by then
        origin -= 5000;
        flash(7500);
        QVERIFY(endAsked);
        QCOMPARE(f.pacer.frames(), 6);
        // A clock whose refreshes wait for the compositor's drawing is always asked.
        f.clock.steady = false;
        for (quint64 start : {7600, 7700, 7800}) {
            flash(start);
            QVERIFY(endAsked);
        }
    }

    // Refreshes seen lately foretell the start too: no question asked, the bar shown a margin after
    // the foretold refresh and hidden its frames later. Seen too long ago, or too long ago for the
    // span the period was measured on, the start is asked for.
    void aRecentClockForetellsTheStart()
    {
        Fixture f;
        const qint64 origin = f.clock.now;
        const auto at = [origin](quint64 count) { return origin + static_cast<qint64>(count) * Period60Us; };
        const auto askedFlash = [&](quint64 start) {
            f.flashAskedAt(start, 50, origin);
            f.pacer.drawn();
            if (f.clock.requests.last() != start) {
                f.clock.now = at(f.clock.requests.last());
                f.clock.answer(f.clock.requests.last(), f.clock.now);
            }
            QTRY_VERIFY(!f.display.visible);
        };
        // 16.7 s apart: a span of 2,000 refreshes.
        for (quint64 start : {100, 1100, 2100})
            askedFlash(start);
        const qsizetype asked = f.clock.requests.size();
        // 5 s after the last refresh seen: the start is foretold, and so is the end.
        const quint64 start = 2400;
        f.clock.now = at(start - 1) + 1000;
        QElapsedTimer since;
        since.start();
        f.pacer.flash(50);
        QCOMPARE(f.clock.requests.size(), asked);
        QVERIFY(f.pacer.isFlashing());
        QTest::qWait(10); // its refresh is 15.7 ms away
        QVERIFY(!f.display.visible);
        QTRY_VERIFY(f.display.visible);
        QVERIFY(since.elapsed() >= 15 + FlashPacer::MarginMs);
        f.clock.now = at(start) + 3000;
        f.pacer.drawn();
        QCOMPARE(f.pacer.frames(), 3);
        QTRY_VERIFY(!f.display.visible);
        QCOMPARE(f.clock.requests.size(), asked);
        QVERIFY(f.pacer.lastFlashOnClock());
        // 16.7 s after the last refresh seen, more than a quarter of the span: asked for.
        askedFlash(3100);
        // 25 s without a refresh seen: asked for, however long the span.
        f.clock.now = at(3103 + 1500) + 1000;
        f.pacer.flash(50);
        QCOMPARE(f.clock.requests.last(), quint64(3103 + 1501));
        f.pacer.hideNow();
    }

    void anAnswerBeforeItsRefreshWaitsForIt()
    {
        // A server that counts to the nearest refresh answers a request made in the half frame
        // before a refresh at once; the bar stays until the refresh itself, asked for or foretold.
        Fixture f;
        const qint64 origin = f.clock.now;
        const auto at = [origin](quint64 count) { return origin + static_cast<qint64>(count) * Period60Us; };
        for (quint64 start : {100, 1600, 3100}) { // 25 s apart: each start asked for
            f.flashAskedAt(start, 10, origin, Period60Us, 3000);
            f.clock.now = at(start) + 12000; // drawn late in the frame: 4.7 ms before the next
            f.pacer.drawn();
            if (start < 3100) {
                QCOMPARE(f.clock.requests.last(), start + 1);
                f.clock.answer(start + 1, f.clock.now); // at once: the counter already rounds up
            } else {
                // Foretold by the two starts before, so not even asked for.
                QCOMPARE(f.clock.requests.last(), start);
            }
            QTest::qWait(FlashPacer::MarginMs + 1);
            QVERIFY(f.display.visible);
            QTRY_VERIFY(!f.display.visible);
            QVERIFY(f.pacer.lastFlashOnClock());
        }
    }

    void anAnswerAtOnceIsNoRefresh()
    {
        // Stamped with the time of answering, it can be half a frame before its refresh: the
        // flash waits for the next refresh instead.
        Fixture f;
        f.pacer.flash(10);
        f.clock.answer(99, f.clock.now);
        QCOMPARE(f.clock.requests.last(), quint64(100));
        f.clock.answer(100, f.clock.now);
        QCOMPARE(f.clock.requests.last(), quint64(101));
        QTest::qWait(FlashPacer::MarginMs + 5);
        QVERIFY(!f.display.visible);
        f.clock.now += Period60Us;
        f.clock.answer(101, f.clock.now);
        QTRY_VERIFY(f.display.visible);

        // A clock that answers everything at once is not asked for ever.
        Fixture g;
        g.pacer.flash(10);
        for (quint64 count = 7; count < 20 && g.pacer.isFlashing() && !g.display.visible; ++count)
            g.clock.answer(count, g.clock.now);
        QTRY_VERIFY(g.display.visible);
        QCOMPARE(g.clock.requests.size(), 2 + FlashPacer::MaxReasks);
    }

    // The check right before the show (is the screen locked?) is prepared when the start's refresh
    // comes, and can call the flash off; the next one starts afresh.
    void aShowCheckCanCallTheFlashOff()
    {
        Fixture f;
        QStringList calls;
        bool allowed = false;
        f.pacer.setShowCheck([&] {
            calls << "check";
            return allowed;
        });
        f.pacer.flash(10);
        QVERIFY(calls.isEmpty());
        f.startOnRefresh(101);
        QVERIFY(calls.isEmpty()); // asked just before the show, not at the refresh
        QTRY_COMPARE(calls, QStringList{"check"});
        QVERIFY(!f.display.visible);
        QCOMPARE(f.display.shows, 0);
        QVERIFY(!f.pacer.isFlashing());
        allowed = true;
        f.pacer.flash(10);
        f.clock.answer(102, f.clock.now + Period60Us);
        QTRY_VERIFY(f.display.visible);
        // Without a clock the check comes at once.
        Fixture timers;
        timers.pacer.setRefreshClock(nullptr);
        timers.pacer.setShowCheck([] { return false; });
        timers.pacer.flash(10);
        QVERIFY(!timers.display.visible);
        QVERIFY(!timers.pacer.isFlashing());
    }

    void aSilentClockFallsBackToTimers()
    {
        Fixture f;
        QElapsedTimer since;
        since.start();
        f.pacer.flash(50);
        QTRY_VERIFY(f.display.visible); // after the clock's patience
        QVERIFY(since.elapsed() >= FlashPacer::ClockPatienceMs);
        since.restart();
        f.pacer.drawn();
        // 3 frames at 60 Hz, by the timer.
        QVERIFY(f.hiddenBetween(since, 49, 50 + 17));
        QVERIFY(!f.pacer.lastFlashOnClock());
    }

    void aClockThatStopsAnsweringStillHidesWithinOneMoreFrame()
    {
        Fixture f;
        f.pacer.flash(50);
        f.startOnRefresh(101);
        QTRY_VERIFY(f.display.visible);
        QElapsedTimer since;
        since.start();
        f.pacer.drawn(); // and the end refresh never comes
        QVERIFY(f.hiddenBetween(since, 0, 4 * 1000 / 60 + 2));
    }

    void withoutAClockTimersCountWholeFrames()
    {
        Fixture f;
        f.pacer.setRefreshClock(nullptr);
        f.display.rate = 144;
        f.pacer.flash(10);
        QVERIFY(f.display.visible); // at once: nothing to wait for
        QElapsedTimer since;
        since.start();
        f.pacer.drawn();
        QCOMPARE(f.pacer.frames(), 1);
        // One frame of 6.9 ms, not one of the 60 Hz the timers would otherwise count.
        QVERIFY(f.hiddenBetween(since, 6, 7 + 7));
    }

    void aBarNeverDrawnIsHiddenAtLast()
    {
        FakeDisplay display;
        FlashPacer pacer;
        pacer.setDisplay(&display);
        pacer.flash(750);
        QTest::qWait(800);
        QVERIFY(display.visible); // no safety net hides it before it was drawn
        QTRY_VERIFY_WITH_TIMEOUT(!display.visible, FlashPacer::UndrawnLimitMs);
    }

    void aFlashUnderWayIsNotRestarted()
    {
        Fixture f;
        f.pacer.flash(50);
        f.pacer.flash(50);
        QCOMPARE(f.clock.requests.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFlashPacer)
#include "test_flashpacer.moc"
