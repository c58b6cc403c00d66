// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/WindowsStates.h"

#include <QtTest>

// What Windows' answers mean for a flash, tested without Windows.
class TestWindowsStates : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a session state and the input desktop's name; session() expects "not hidden"
    // just when the state is active and the desktop is the user's.
    void session_data()
    {
        QTest::addColumn<quint32>("state");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("hidden");
        // WTSActive 0, WTSConnected 1, WTSDisconnected 4.
        QTest::newRow("active, on the user's desktop") << 0u << "Default" << false;
        // Desktop names are compared without regard to case.
        QTest::newRow("the name in another case") << 0u << "default" << false;
        QTest::newRow("locked: the input desktop cannot be opened") << 0u << "" << true;
        // The state is still active here, so the name alone has to decide.
        QTest::newRow("the lock screen's desktop") << 0u << "Winlogon" << true;
        QTest::newRow("a password prompt's secure desktop") << 0u << "Screen-saver" << true;
        // The reverse case: the name is right and the state alone decides.
        QTest::newRow("switched away: connected, not active") << 1u << "Default" << true;
        QTest::newRow("disconnected (remote desktop closed)") << 4u << "Default" << true;
    }
    void session()
    {
        QFETCH(quint32, state);
        QFETCH(QString, desktop);
        QFETCH(bool, hidden);
        QCOMPARE(WindowsStates::sessionHidden(state, desktop), hidden);
    }

    void notificationState_data()
    {
        // A plain int, the type fullScreenInFront() is handed here, so the enum's values are cast.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("a full-screen program") << int(WindowsStates::Busy) << true;
        QTest::newRow("a Direct3D game") << int(WindowsStates::FullScreenDirect3D) << true;
        QTest::newRow("a presentation") << int(WindowsStates::PresentationMode) << true;
        QTest::newRow("the desktop as usual") << int(WindowsStates::AcceptsNotifications) << false;
        QTest::newRow("quiet hours: not full screen") << int(WindowsStates::QuietTime) << false;
        QTest::newRow("a Store app") << int(WindowsStates::StoreApp) << false;
        // False though the user sees no desktop: sessionHidden() covers that case.
        QTest::newRow("locked or a screen saver: the session tells") << int(WindowsStates::NotPresent) << false;
    }
    void notificationState()
    {
        QFETCH(int, state);
        QFETCH(bool, fullScreen);
        QCOMPARE(WindowsStates::fullScreenInFront(state), fullScreen);
    }

    // Tick counts are 32-bit milliseconds and start again from 0 after 2^32, so the difference has
    // to be taken in 32 bits before it is widened.
    void idleAcrossTheTickCountsWrap_data()
    {
        QTest::addColumn<quint32>("now");
        QTest::addColumn<quint32>("last");
        QTest::addColumn<qint64>("idle");
        QTest::newRow("a minute") << 120000u << 60000u << qint64(60000);
        QTest::newRow("input now") << 5000u << 5000u << qint64(0);
        // 0xfffffc18 is 1000 short of 2^32, so 1000 ms before the wrap and 1000 after make 2000.
        // Subtracting in 64 bits would give a large negative number.
        QTest::newRow("across the wrap") << 1000u << 0xfffffc18u << qint64(2000);
    }
    void idleAcrossTheTickCountsWrap()
    {
        QFETCH(quint32, now);
        QFETCH(quint32, last);
        QFETCH(qint64, idle);
        QCOMPARE(WindowsStates::idleMs(now, last), idle);
    }
};

QTEST_GUILESS_MAIN(TestWindowsStates)
#include "test_windowsstates.moc"
