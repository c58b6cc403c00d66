// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PacerFixture.h"
#include "rules/FrameTiming.h"

using namespace PacerTest;

// Flashes paced by a refresh clock: started after a refresh, hidden after their frames.
class TestFlashPacer : public QObject {
    Q_OBJECT
private slots:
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
        // At once: a timer of no time started now comes after the pacer's own of no time, and
        // before one of its margin, however coarse the system's timers (Windows' under load).
        QCOMPARE(f.shownWithin(0), afterRefresh);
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
    void aShowWokenLateStartsFromTheNextRefresh_data()
    {
        QTest::addColumn<qint64>("wokenUs");
        QTest::addColumn<quint64>("endCount");
        QTest::newRow("on time") << qint64(2000) << quint64(104);
        QTest::newRow("a third of a refresh late") << qint64(5500) << quint64(104);
        // A commit this late may miss the next refresh, and the flash would lose a frame.
        QTest::newRow("past the middle of the refresh") << qint64(12000) << quint64(105);
    }

    // A compositor's answer heard late on a busy machine: where showing now might miss the next
    // refresh, the bar waits for it and counts its frames from there.
    void aShowWokenLateStartsFromTheNextRefresh()
    {
        QFETCH(qint64, wokenUs);
        QFETCH(quint64, endCount);
        Fixture f;
        f.clock.steady = false;
        f.clock.afterRefresh = true;
        f.pacer.flash(50);
        const qint64 previous = f.clock.now - 5000;
        f.clock.answer(100, previous);
        const qint64 refreshUs = previous + Period60Us;
        f.clock.now = refreshUs + wokenUs;
        f.clock.answer(101, refreshUs);
        const bool retimed = endCount == 105;
        QCOMPARE(f.shownWithin(0), !retimed);
        if (retimed)
            f.clock.now = refreshUs + Period60Us + FlashPacer::MarginMs * 1000;
        QTRY_VERIFY(f.display.visible);
        f.pacer.drawn();
        QCOMPARE(f.pacer.frames(), 3);
        QCOMPARE(f.clock.requests.last(), endCount);
        f.pacer.hideNow();
    }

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
};

QTEST_GUILESS_MAIN(TestFlashPacer)
#include "test_flashpacer.moc"
