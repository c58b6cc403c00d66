// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"
#include "platform/ScreenGuard.h"
#include "windows/MessageBarGroup.h"

#include <QApplication>
#include <QtTest>

namespace {

// A full-screen window on one screen only; records the screens it was asked about.
class FakeGuard final : public ScreenGuard {
public:
    bool screenLocked(const QRect& screen) override
    {
        asked.append(screen);
        return false;
    }
    bool fullScreenInFront(const QRect& screen) override { return screen == fullScreenOn; }
    std::optional<bool> userAway(qint64 idleMs) override
    {
        askedIdleMs = idleMs;
        return away;
    }
    QRect fullScreenOn;
    std::optional<bool> away = false;
    qint64 askedIdleMs = 0;
    QList<QRect> asked;
};

} // namespace

// Two screens side by side, of different sizes, from the offscreen platform's configuration.
class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 2); }

    // One bar a screen, each centred on its own, shown and hidden together, all with the text.
    void everyScreen()
    {
        WindowFixture f;
        f.messenger.startUp();
        f.positionList->setCurrentIndex(0);
        f.toggle(2);
        f.messenger.messageBars().setShowOn(ShowOn::All);
        f.scheduler().dueTick();
        QCOMPARE(f.messenger.messageBars().furtherBars().size(), size_t(1));
        MessageBar& right = *f.messenger.messageBars().furtherBars().front();
        QVERIFY(f.bar().isVisible());
        QVERIFY(right.isVisible());
        QCOMPARE(f.bar().pos(), QPoint((1024 - 463) / 2, (768 - 47) / 2));
        QCOMPARE(right.pos(), QPoint(1024 + (1280 - 463) / 2, (1024 - 47) / 2));
        QCOMPARE(right.text(), f.bar().text());
        QCOMPARE(right.messageFont(), f.bar().messageFont());
        QTRY_VERIFY(!f.bar().isVisible()); // the display time ends for both
        QVERIFY(!right.isVisible());
        // Back to one screen: the further bar goes.
        f.messenger.messageBars().setShowOn(ShowOn::Primary);
        f.scheduler().dueTick();
        QVERIFY(f.messenger.messageBars().furtherBars().empty());
        QCOMPARE(f.bar().pos(), QPoint((1024 - 463) / 2, (768 - 47) / 2));
    }

    // The screen under the pointer, read at each flash.
    void pointerScreen()
    {
        WindowFixture f;
        f.messenger.startUp();
        f.positionList->setCurrentIndex(0);
        f.toggle(2);
        QPoint pointer(1500, 900);
        f.messenger.messageBars().setShowOn(ShowOn::Pointer);
        f.messenger.messageBars().setPointerSource([&pointer] { return pointer; });
        f.scheduler().dueTick();
        QCOMPARE(f.bar().pos(), QPoint(1024 + (1280 - 463) / 2, (1024 - 47) / 2));
        QVERIFY(f.messenger.messageBars().furtherBars().empty());
        f.scheduler().pacer().hideNow();
        pointer = QPoint(10, 10);
        f.scheduler().dueTick();
        QCOMPARE(f.bar().pos(), QPoint((1024 - 463) / 2, (768 - 47) / 2));
        f.scheduler().pacer().hideNow();
        // Off every screen (between them, or a screen just gone): the primary screen.
        pointer = QPoint(1100, 2000);
        f.scheduler().dueTick();
        QCOMPARE(f.bar().pos(), QPoint((1024 - 463) / 2, (768 - 47) / 2));
        f.scheduler().pacer().hideNow();
        // Where the windowing system tells the pointer's screen itself (a compositor that gives
        // the pointer only over the program's own surfaces), that screen, whatever the place says.
        std::optional<QRect> told = QRect(1024, 0, 1280, 1024);
        f.messenger.messageBars().setPointerScreenSource([&told] { return told; });
        pointer = QPoint(10, 10);
        f.scheduler().dueTick();
        QCOMPARE(f.bar().pos(), QPoint(1024 + (1280 - 463) / 2, (1024 - 47) / 2));
        f.scheduler().pacer().hideNow();
        told.reset();
        f.scheduler().dueTick();
        QCOMPARE(f.bar().pos(), QPoint((1024 - 463) / 2, (768 - 47) / 2));
    }

    // The screen that the bar goes to is the one looked at: a full-screen window there holds the
    // flash back, one on the other screen does not.
    void theGuardLooksWhereTheBarGoes()
    {
        WindowFixture f;
        FakeGuard guard;
        guard.fullScreenOn = QRect(1024, 0, 1280, 1024);
        f.messenger.setScreenGuard(&guard);
        f.messenger.preferences().setPauseOverFullScreen(true);
        f.messenger.startUp();
        f.toggle(2);
        QPoint pointer(1500, 900);
        f.messenger.messageBars().setShowOn(ShowOn::Pointer);
        f.messenger.messageBars().setPointerSource([&pointer] { return pointer; });
        f.scheduler().dueTick();
        QVERIFY(!f.bar().isVisible());
        QCOMPARE(guard.asked.last(), guard.fullScreenOn);
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::FullScreen);
        pointer = QPoint(10, 10);
        f.scheduler().dueTick();
        QVERIFY(f.bar().isVisible());
        QCOMPARE(guard.asked.last(), QRect(0, 0, 1024, 768));
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::None);
        f.scheduler().pacer().hideNow();
        // Not asked for: the full-screen window holds nothing back.
        f.messenger.preferences().setPauseOverFullScreen(false);
        pointer = QPoint(1500, 900);
        f.scheduler().dueTick();
        QVERIFY(f.bar().isVisible());
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::None);
        f.scheduler().pacer().hideNow();
    }

    // The user away for the chosen time holds the flash back, and the next flash after input
    // shows again; where the window system cannot tell, nothing is held back and the status says
    // so. The desktop's do-not-disturb holds it back when that is chosen, and only then.
    void awayAndDoNotDisturb()
    {
        WindowFixture f;
        FakeGuard guard;
        f.messenger.setScreenGuard(&guard);
        bool doNotDisturb = false;
        int askedAhead = 0;
        f.messenger.setDoNotDisturb([&doNotDisturb] { return doNotDisturb; }, [&askedAhead] { ++askedAhead; });
        f.messenger.startUp();
        f.toggle(2);
        const auto flashes = [&f] {
            f.scheduler().dueTick();
            const bool shown = f.bar().isVisible();
            f.scheduler().pacer().hideNow();
            return shown;
        };
        guard.away = true;
        doNotDisturb = true;
        QVERIFY(flashes()); // neither is asked for: the flash shows
        QVERIFY(!f.messenger.status().awayTold);

        Options options = f.messenger.preferences().options();
        options.idleMinutes = 5;
        f.messenger.preferences().set(options);
        doNotDisturb = false;
        QVERIFY(!flashes());
        QCOMPARE(guard.askedIdleMs, 5 * 60000);
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::Away);
        guard.away = false;
        QVERIFY(flashes());
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::None);
        QCOMPARE(f.messenger.status().awayTold, std::optional<bool>(true));
        guard.away.reset();
        QVERIFY(flashes());
        QCOMPARE(f.messenger.status().awayTold, std::optional<bool>(false));

        doNotDisturb = true;
        QVERIFY(flashes());
        QCOMPARE(askedAhead, 0); // a switch nobody asked for is never asked
        options.pauseDoNotDisturb = true;
        f.messenger.preferences().set(options);
        QVERIFY(!flashes());
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::DoNotDisturb);
        doNotDisturb = false;
        QVERIFY(flashes());
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::None);
        QCOMPARE(askedAhead, 2); // what cannot be watched is asked at each due tick
    }

    // An application that keeps the screen awake (a video with no input) means the user is here:
    // no pause as away; a pause of its own only when that is chosen.
    void keptAwake()
    {
        WindowFixture f;
        FakeGuard guard;
        f.messenger.setScreenGuard(&guard);
        bool keptAwake = true;
        f.messenger.setKeptAwake([&keptAwake] { return keptAwake; });
        f.messenger.startUp();
        f.toggle(2);
        const auto flashes = [&f] {
            f.scheduler().dueTick();
            const bool shown = f.bar().isVisible();
            f.scheduler().pacer().hideNow();
            return shown;
        };
        Options options = f.messenger.preferences().options();
        options.idleMinutes = 1;
        f.messenger.preferences().set(options);
        guard.away = true;
        QVERIFY(flashes());
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::None);
        keptAwake = false;
        QVERIFY(!flashes());
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::Away);

        options.pauseKeptAwake = true;
        f.messenger.preferences().set(options);
        keptAwake = true;
        QVERIFY(!flashes());
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::KeptAwake);
        guard.away = false;
        QVERIFY(!flashes()); // here or not, the video holds it back
        keptAwake = false;
        QVERIFY(flashes());
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::None);
    }
};

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAVRINEL_TEST_DATA "/two-screens.json");
    QApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_screens.moc"
