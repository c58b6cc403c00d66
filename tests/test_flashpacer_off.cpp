// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PacerFixture.h"

using namespace PacerTest;

// Flashes called off, and flashes paced by timers where the clock is silent or missing.
class TestFlashPacerOff : public QObject {
    Q_OBJECT
private slots:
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

QTEST_GUILESS_MAIN(TestFlashPacerOff)
#include "test_flashpacer_off.moc"
