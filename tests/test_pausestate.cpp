// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeClock.h"
#include "rules/PauseState.h"

#include <QSignalSpy>
#include <QtTest>

class TestPauseState : public QObject {
    Q_OBJECT
private slots:
    void aPauseOnRequestEndsAtItsTime()
    {
        FakeClock clock;
        PauseState pause(clock);
        QSignalSpy changed(&pause, &PauseState::changed);
        pause.pauseFor(15 * 60);
        QCOMPARE(pause.reason(), PauseReason::Request);
        QCOMPARE(pause.until(), QDateTime(clock.date, QTime(12, 15)));
        QCOMPARE(pause.text(), QStringLiteral("paused until 12:15"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(pause.noteDueTick(), PauseReason::Request);
        QCOMPARE(changed.size(), 1); // the same pause is no news
        clock.time = QTime(12, 15);
        QCOMPARE(pause.noteDueTick(), PauseReason::None);
        QCOMPARE(pause.reason(), PauseReason::None);
        QVERIFY(!pause.until().isValid());
        QCOMPARE(changed.size(), 2);
        pause.pauseUntilTomorrow();
        QCOMPARE(pause.text(), QStringLiteral("paused until 2026-12-23 00:00"));
    }

    // A pause lasts its time on the steady clock whatever the wall clock does meanwhile, and its
    // end is said in the local time of now.
    void aPauseKeepsItsLengthWhateverTheWallClockDoes_data()
    {
        QTest::addColumn<int>("wallMovedSecs");
        QTest::addColumn<QString>("textAfter");
        QTest::newRow("set back an hour") << -3600 << QStringLiteral("paused until 11:01");
        QTest::newRow("set ahead a day") << 24 * 3600 << QStringLiteral("paused until 12:01");
        // The time zone changed to one nine hours ahead (Tokyo from London): the same instant.
        QTest::newRow("another time zone") << 9 * 3600 << QStringLiteral("paused until 21:01");
    }
    void aPauseKeepsItsLengthWhateverTheWallClockDoes()
    {
        QFETCH(int, wallMovedSecs);
        QFETCH(QString, textAfter);
        FakeClock clock;
        PauseState pause(clock);
        pause.pauseFor(90);
        QCOMPARE(pause.text(), QStringLiteral("paused until 12:01"));
        const QDateTime moved = QDateTime(clock.date, clock.time).addSecs(wallMovedSecs);
        clock.date = moved.date();
        clock.time = moved.time();
        clock.steadyApartMs -= wallMovedSecs * 1000LL;
        QCOMPARE(pause.text(), textAfter);
        QCOMPARE(pause.noteDueTick(), PauseReason::Request);
        // 89 s on, still paused; 90 s on, over.
        clock.time = clock.time.addSecs(89);
        QCOMPARE(pause.noteDueTick(), PauseReason::Request);
        clock.time = clock.time.addSecs(1);
        QCOMPARE(pause.noteDueTick(), PauseReason::None);
    }

    // Its timer ends it without a due tick, so the menus and the tray learn of it.
    void theEndIsNoticedWithoutATick()
    {
        FakeClock clock;
        PauseState pause(clock);
        pause.pauseFor(1);
        clock.time = clock.time.addSecs(1);
        QTRY_COMPARE_WITH_TIMEOUT(pause.reason(), PauseReason::None, 3000);
    }

    // The screen's reasons last until the screen is looked at again; a pause on request goes first.
    void theScreensReasons()
    {
        FakeClock clock;
        PauseState pause(clock);
        pause.noteScreen(PauseReason::Locked);
        QCOMPARE(pause.reason(), PauseReason::Locked);
        QCOMPARE(pause.text(), QStringLiteral("paused while the screen is locked"));
        QCOMPARE(pause.noteDueTick(), PauseReason::None); // the due tick goes on to look at the screen
        QCOMPARE(pause.reason(), PauseReason::Locked);
        pause.resume(); // not paused on request: nothing to resume
        QCOMPARE(pause.reason(), PauseReason::Locked);
        pause.noteScreen(PauseReason::None);
        QCOMPARE(pause.reason(), PauseReason::None);
        pause.pauseFor(60);
        pause.noteScreen(PauseReason::FullScreen);
        QCOMPARE(pause.reason(), PauseReason::Request);
        pause.clear();
        QCOMPARE(pause.reason(), PauseReason::None);
        QVERIFY(!pause.isPausedOnRequest());
    }
};

QTEST_GUILESS_MAIN(TestPauseState)
#include "test_pausestate.moc"
