// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeClock.h"
#include "rules/ChoiceTables.h"
#include "rules/FlashGate.h"
#include "rules/MessageDisplay.h"
#include "rules/RandomSource.h"
#include "rules/Scheduler.h"
#include "rules/Settings.h"

#include <QtTest>

namespace {

class FakeDisplay final : public MessageDisplay {
public:
    void showMessage() override
    {
        ++shows;
        visible = true;
        // Drawn once the event loop runs, as a real window is.
        if (drawsAtOnce)
            QTimer::singleShot(0, &m_context, [this] { emit drawn(); });
    }
    bool drawsAtOnce = true;
    void hideMessage() override { visible = false; }
    int shows = 0;
    bool visible = false;

private:
    QObject m_context;
};

// Counts what the scheduler asks and answers with the pauses a test sets.
class FakeGate final : public FlashGate {
public:
    void dueTickBegins() override { ++dueTicks; }
    bool decidePauseAtDueTick() override { return pausedAtDueTick; }
    void flashBegins() override { ++flashes; }
    bool decidePauseAtShow() override
    {
        ++showDecisions;
        return pausedAtShow;
    }
    bool maySleepThroughDueTicks() const override { return maySleep; }
    QDateTime pausedUntil() const override { return pausedUntilTime; }
    bool pausedNow() const override { return paused; }
    bool paused = false;
    int dueTicks = 0;
    int flashes = 0;
    bool maySleep = false;
    QDateTime pausedUntilTime;
    int showDecisions = 0;
    bool pausedAtDueTick = false;
    bool pausedAtShow = false;
};

struct Fixture {
    Fixture()
    {
        settings.intervalIndex = 1;
        settings.intervalSeconds = 5;
        settings.displayTimeIndex = 1;
        settings.displayTimeMs = 50;
        settings.wholeDay = true;
        settings.fromHourIndex = 8;
        settings.toHourIndex = 18;
        settings.restartNextDay = true;
        scheduler.setStartDate(clock.date);
        scheduler.setDisplay(&display);
        scheduler.setGate(&gate);
    }
    // Runs ticks until one flashes; returns how many it took, or -1.
    int ticksToFlash(int limit = 1000)
    {
        const int before = display.shows;
        for (int i = 1; i <= limit; ++i) {
            scheduler.tick();
            if (display.shows != before) {
                // A flash under way would let the next due tick pass; this one is over.
                scheduler.pacer().hideNow();
                return i;
            }
        }
        return -1;
    }

    FakeClock clock;
    RandomSource random{1};
    const ChoiceTables tables = buildChoiceTables();
    AppliedSettings settings;
    FakeDisplay display;
    FakeGate gate;
    Scheduler scheduler{settings, tables, clock};
};

} // namespace

class TestScheduler : public QObject {
    Q_OBJECT
private slots:
    void timersArePrecise()
    {
        Fixture f;
        QCOMPARE(f.scheduler.dueTimer().timerType(), Qt::PreciseTimer);
        QVERIFY(!f.scheduler.isStarted());
        QVERIFY(!f.scheduler.pacer().isFlashing());
    }

    // Asleep from one due tick to the next: the one wake-up is aimed at the tick that is due,
    // (interval + 1 - count) ticks of 910 ms on; the count goes on across a stop and a start.
    void theWakeUpIsAimedAtTheDueTick_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("ticks");
        QTest::newRow("3 sec") << 3 << 0 << 4;
        QTest::newRow("10 min") << 600 << 0 << 601;
        QTest::newRow("10 min, part counted") << 600 << 590 << 11;
        QTest::newRow("count past a shortened interval: the next tick") << 3 << 10 << 1;
    }
    void theWakeUpIsAimedAtTheDueTick()
    {
        QFETCH(int, interval);
        QFETCH(int, count);
        QFETCH(int, ticks);
        Fixture f;
        f.settings.intervalSeconds = static_cast<qint16>(interval);
        f.scheduler.setTickCount(static_cast<qint16>(count));
        f.scheduler.start();
        QVERIFY(f.scheduler.dueTimer().isActive());
        QVERIFY(f.scheduler.dueTimer().isSingleShot());
        // Read right after the start; a loaded machine may take a while to get here, never a tick.
        const int remaining = f.scheduler.dueTimer().remainingTime();
        QVERIFY2(remaining > ticks * 910 - 500 && remaining <= ticks * 910, qPrintable(QString::number(remaining)));
        const qint64 next = *f.scheduler.msecsToNextFlash();
        QVERIFY2(std::abs(next - remaining) < 200, qPrintable(QString::number(next)));
        f.scheduler.stop();
        QVERIFY(!f.scheduler.dueTimer().isActive());
        QCOMPARE(f.scheduler.tickCount(), qint16(count)); // no whole tick passed
    }

    // Due ticks that can only pass without effect are slept through, to the end of a pause or the
    // next whole hour (five minutes at the most), unless something runs at every due tick.
    void idleDueTicksAreSleptThrough_data()
    {
        QTest::addColumn<bool>("maySleep");
        QTest::addColumn<int>("pauseMinutes"); // 0: none
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<int>("atMostMs");
        QTest::newRow("paused for 1 minute") << true << 1 << QTime(12, 0) << 60000 << 60000 + 3640;
        QTest::newRow("paused for an hour: five minutes at a time")
            << true << 60 << QTime(12, 0) << 300000 - 3640 << 300000 + 3640;
        QTest::newRow("outside the hours") << true << 0 << QTime(3, 0) << 300000 - 3640 << 300000 + 3640;
        QTest::newRow("two minutes before the hours open") << true << 0 << QTime(7, 58) << 120000 << 120000 + 3640;
        QTest::newRow("something runs at every due tick") << false << 60 << QTime(12, 0) << 3000 << 3640;
        QTest::newRow("nothing holds it back") << true << 0 << QTime(12, 0) << 3000 << 3640;
    }
    void idleDueTicksAreSleptThrough()
    {
        QFETCH(bool, maySleep);
        QFETCH(int, pauseMinutes);
        QFETCH(QTime, time);
        QFETCH(int, atLeastMs);
        QFETCH(int, atMostMs);
        Fixture f;
        f.settings.intervalSeconds = 3;
        f.settings.wholeDay = false; // 08:00 to 18:00
        f.clock.time = time;
        f.gate.maySleep = maySleep;
        if (pauseMinutes)
            f.gate.pausedUntilTime = QDateTime(f.clock.date, time).addSecs(60 * pauseMinutes);
        f.scheduler.start();
        const int remaining = f.scheduler.dueTimer().remainingTime();
        QVERIFY2(remaining >= atLeastMs - 500 && remaining <= atMostMs, qPrintable(QString::number(remaining)));
        // Always a due tick of the cadence: a whole number of periods on (less what reading it took).
        QVERIFY2((remaining + 500) % 3640 < 550, qPrintable(QString::number(remaining)));
    }

    void dueEveryDelayPlusOneTicks_data()
    {
        QTest::addColumn<int>("delaySeconds");
        QTest::newRow("3 sec") << 3;
        QTest::newRow("5 sec") << 5;
        QTest::newRow("1 min") << 60;
        QTest::newRow("10 min") << 600;
    }
    void dueEveryDelayPlusOneTicks()
    {
        QFETCH(int, delaySeconds);
        Fixture f;
        f.settings.intervalSeconds = static_cast<qint16>(delaySeconds);
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(f.ticksToFlash(), delaySeconds + 1);
            QCOMPARE(f.scheduler.tickCount(), qint16(0));
        }
    }

    void remainderAfterStopIsKept()
    {
        Fixture f;
        f.scheduler.setTickCount(4); // as left by a stop two ticks before the due one
        QCOMPARE(f.ticksToFlash(), 2);
    }

    void dueTickFlashesAndTheFlashEnds()
    {
        Fixture f;
        f.settings.displayTimeMs = 10;
        f.scheduler.dueTick();
        QVERIFY(f.display.visible);
        QVERIFY(f.scheduler.pacer().isFlashing());
        QTRY_VERIFY_WITH_TIMEOUT(!f.display.visible, 2000);
        QVERIFY(!f.scheduler.pacer().isFlashing());
        QCOMPARE(f.scheduler.pacer().frames(), 1);
    }

    void displayTimeCountsFromOnScreen()
    {
        Fixture f;
        f.settings.displayTimeMs = 300;
        f.display.drawsAtOnce = false;
        f.scheduler.dueTick();
        QTest::qWait(200);
        QVERIFY(f.display.visible);
        emit f.display.drawn(); // drawn late: the full display time starts now
        QElapsedTimer shown;
        shown.start();
        QTRY_VERIFY_WITH_TIMEOUT(!f.display.visible, 2000);
        QVERIFY2(shown.elapsed() >= 290, qPrintable(QString::number(shown.elapsed())));
    }

    void timeOfDay_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("shows");
        QTest::newRow("at the start hour") << 8 << 18 << QTime(8, 0, 0) << false;
        QTest::newRow("a second after") << 8 << 18 << QTime(8, 0, 1) << true;
        QTest::newRow("last second") << 8 << 18 << QTime(17, 59, 59) << true;
        QTest::newRow("at the end hour") << 8 << 18 << QTime(18, 0, 0) << false;
        QTest::newRow("before") << 8 << 18 << QTime(7, 59, 59) << false;
        QTest::newRow("same hours") << 9 << 9 << QTime(9, 30, 0) << false;
        QTest::newRow("reversed, no wrap past midnight") << 20 << 6 << QTime(23, 0, 0) << false;
        QTest::newRow("reversed, early morning") << 20 << 6 << QTime(1, 0, 0) << false;
        QTest::newRow("from unselected") << -1 << 18 << QTime(12, 0, 0) << false;
        QTest::newRow("to past the table") << 8 << 24 << QTime(12, 0, 0) << false;
    }
    void timeOfDay()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QTime, now);
        QFETCH(bool, shows);
        Fixture f;
        f.settings.wholeDay = false;
        f.settings.fromHourIndex = static_cast<qint16>(from);
        f.settings.toHourIndex = static_cast<qint16>(to);
        f.clock.time = now;
        f.scheduler.dueTick();
        QCOMPARE(f.display.shows, shows ? 1 : 0);
        f.scheduler.pacer().hideNow();

        // The whole day ignores the hours, even broken ones.
        f.settings.wholeDay = true;
        f.scheduler.dueTick();
        QCOMPARE(f.display.shows, shows ? 2 : 1);
    }

    void nextDay_data()
    {
        QTest::addColumn<int>("daysLater");
        QTest::addColumn<bool>("autoRestart");
        QTest::addColumn<bool>("shows");
        QTest::newRow("same day") << 0 << false << true;
        QTest::newRow("next day, no restart") << 1 << false << false;
        QTest::newRow("next day, restart") << 1 << true << true;
        QTest::newRow("clock set back a day") << -1 << false << false;
    }
    void nextDay()
    {
        QFETCH(int, daysLater);
        QFETCH(bool, autoRestart);
        QFETCH(bool, shows);
        Fixture f;
        f.settings.restartNextDay = autoRestart;
        f.clock.date = f.scheduler.startDate().addDays(daysLater);
        f.scheduler.dueTick();
        QCOMPARE(f.display.shows, shows ? 1 : 0);
    }

    // The days of the week go with the next-day rule and the hours; the sentence is chosen only
    // for a flash that comes.
    void days_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("dayOfWeek");
        QTest::addColumn<bool>("restartNextDay");
        QTest::addColumn<bool>("shows");
        QTest::newRow("every day") << "mon,tue,wed,thu,fri,sat,sun" << 7 << true << true;
        QTest::newRow("a working day") << "mon,tue,wed,thu,fri" << 3 << true << true;
        QTest::newRow("Saturday off") << "mon,tue,wed,thu,fri" << 6 << true << false;
        QTest::newRow("the day allowed, the next-day rule not") << "mon,tue,wed,thu,fri,sat,sun" << 2 << false << false;
    }
    void days()
    {
        QFETCH(QString, days);
        QFETCH(int, dayOfWeek);
        QFETCH(bool, restartNextDay);
        QFETCH(bool, shows);
        Fixture f;
        f.settings.restartNextDay = restartNextDay;
        const QDate monday(2026, 12, 21);
        f.scheduler.setStartDate(monday);
        f.clock.date = monday.addDays(dayOfWeek - 1);
        f.scheduler.setDays(*Weekdays::fromText(days));
        f.scheduler.dueTick();
        QCOMPARE(f.display.shows, shows ? 1 : 0);
        QCOMPARE(f.gate.flashes, f.display.shows);
        f.scheduler.start();
        QCOMPARE(f.scheduler.msecsToNextFlash().has_value(), shows);
    }

    void fontDialogSkipsButCounts()
    {
        Fixture f;
        f.scheduler.setHeld(true);
        for (int i = 0; i < 6 * 3; ++i)
            f.scheduler.tick();
        QCOMPARE(f.display.shows, 0);
        QCOMPARE(f.gate.dueTicks, 0);
        QCOMPARE(f.scheduler.tickCount(), qint16(0));
        f.scheduler.setHeld(false);
        QCOMPARE(f.ticksToFlash(), 6); // a full interval after the last skipped due tick
        QCOMPARE(f.gate.dueTicks, 1);
    }

    void aPauseHoldsTheFlashButTheCountGoesOn()
    {
        Fixture f;
        f.gate.pausedAtDueTick = true;
        for (int i = 0; i < 6 * 2; ++i)
            f.scheduler.tick();
        QCOMPARE(f.display.shows, 0);
        QCOMPARE(f.gate.flashes, 0);
        QCOMPARE(f.gate.dueTicks, 2); // due ticks still come, and the keep-minimized rule with them
        f.gate.pausedAtDueTick = false;
        QCOMPARE(f.ticksToFlash(), 6); // the next due tick after the pause
    }

    // The screen is looked at as the flash is about to show: a pause found then calls it off.
    void aPauseFoundAtTheShowCallsItOff()
    {
        Fixture f;
        f.gate.pausedAtShow = true;
        f.scheduler.dueTick();
        QTRY_COMPARE(f.gate.showDecisions, 1);
        QTRY_VERIFY(!f.scheduler.pacer().isFlashing());
        QCOMPARE(f.display.shows, 0);
        f.gate.pausedAtShow = false;
        f.scheduler.dueTick();
        QTRY_COMPARE(f.display.shows, 1);
    }

    // Once stopped, or paused on request, nothing flashes: a flash being readied is called off.
    void aStopOrPauseCallsOffAFlashNotYetSeen_data()
    {
        QTest::addColumn<bool>("pause");
        QTest::newRow("stopped") << false;
        QTest::newRow("paused on request") << true;
    }
    void aStopOrPauseCallsOffAFlashNotYetSeen()
    {
        QFETCH(bool, pause);
        Fixture f;
        f.display.drawsAtOnce = false;
        f.scheduler.start();
        f.scheduler.dueTick();
        QVERIFY(f.display.visible); // shown, not yet drawn
        if (pause) {
            f.gate.paused = true;
            f.scheduler.replan();
        } else {
            f.scheduler.stop();
        }
        QVERIFY(!f.display.visible);
        QVERIFY(!f.scheduler.pacer().isFlashing());
        emit f.display.drawn(); // too late: nothing counts it as seen
        QVERIFY(!f.scheduler.pacer().isFlashing());
    }

    void hookRunsEvenWhenNothingFlashes()
    {
        Fixture f;
        f.settings.wholeDay = false;
        f.clock.time = QTime(3, 0, 0);
        f.scheduler.dueTick();
        QCOMPARE(f.gate.dueTicks, 1);
        QCOMPARE(f.display.shows, 0);
    }

    void unusableTimingNeverFlashes_data()
    {
        QTest::addColumn<int>("delaySeconds");
        QTest::addColumn<int>("durationMs");
        QTest::newRow("no display time") << 5 << 0;
        QTest::newRow("negative display time") << 5 << -10;
        QTest::newRow("no interval") << 0 << 50;
    }
    void unusableTimingNeverFlashes()
    {
        QFETCH(int, delaySeconds);
        QFETCH(int, durationMs);
        Fixture f;
        f.settings.intervalSeconds = static_cast<qint16>(delaySeconds);
        f.settings.displayTimeMs = static_cast<qint16>(durationMs);
        for (int i = 0; i < 20; ++i)
            f.scheduler.tick();
        QCOMPARE(f.display.shows, 0);
        QVERIFY(!f.scheduler.pacer().isFlashing());
    }
};

QTEST_GUILESS_MAIN(TestScheduler)
#include "test_scheduler.moc"
