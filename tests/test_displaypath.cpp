// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"
#include "platform/LayerShell.h"
#include "platform/WindowSystem.h"
#include "rules/RefreshClock.h"
#include "windows/Badge.h"
#include "windows/DisplayPath.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

class FakeLayerSurface final : public LayerSurface {
public:
    explicit FakeLayerSurface(QString surfaceRole)
        : role(std::move(surfaceRole))
    { }
    void setContents(const QImage&) override { }
    void setInputRegion(const QRegion&) override { }
    void prepare(const QRect&) override { }
    bool show(const QRect&, QPoint topLeft) override
    {
        if (failShows)
            return false;
        shown = true;
        at = topLeft;
        return true;
    }
    void hide() override { shown = false; }
    bool isShown() const override { return shown; }
    QPoint position() const override { return at; }
    bool pointerCountsFromPress() const override { return fromPress; }

    // The pointer at a place of the desktop, told as a compositor tells it: from where the
    // surface is, or, while a button is held where the compositor does so, from where it was
    // at the press.
    QPoint localOf(QPoint global) const { return global - (held && fromPress ? pressedAt : at); }
    void press(Qt::MouseButton button, QPoint global)
    {
        if (!held)
            pressedAt = at;
        held = true;
        emit pointerPressed(button, localOf(global));
    }
    void release(Qt::MouseButton button, QPoint global)
    {
        emit pointerReleased(button, localOf(global));
        held = false;
    }
    void move(QPoint global) { emit pointerMoved(localOf(global)); }

    QString role;
    bool fromPress = false;
    bool held = false;
    QPoint pressedAt;
    bool failShows = false;
    bool shown = false;
    QPoint at;
};

// A compositor's connection that the test closes.
class FakeLayerShell final : public LayerShell {
public:
    std::unique_ptr<LayerSurface> createSurface(LayerSurface::Layer, const QString& role) override
    {
        auto surface = std::make_unique<FakeLayerSurface>(role);
        surfaces << surface.get();
        connect(surface.get(), &QObject::destroyed, this, [this, raw = surface.get()] { surfaces.removeOne(raw); });
        return surface;
    }
    std::unique_ptr<RefreshClock> createRefreshClock() override { return nullptr; }
    int scaleAt(const QRect&) const override { return 1; }
    std::optional<bool> fullScreenInFront(const QRect&) override { return std::nullopt; }
    QString description() const override { return QStringLiteral("fake"); }

    // As a closed connection does: its surfaces show nothing any more.
    void close()
    {
        for (FakeLayerSurface* surface : std::as_const(surfaces))
            surface->shown = false;
        emit disconnected();
    }

    FakeLayerSurface* surface(const QString& role) const
    {
        for (FakeLayerSurface* s : surfaces)
            if (s->role == role)
                return s;
        return nullptr;
    }

    bool shows(const QString& role) const
    {
        return std::any_of(
            surfaces.cbegin(), surfaces.cend(), [&](const FakeLayerSurface* s) { return s->role == role && s->shown; });
    }
    QList<FakeLayerSurface*> surfaces;
};

// Opens fake shells while any are left to open, and remembers them.
struct Compositor {
    int left = 100;
    QList<QPointer<FakeLayerShell>> opened;
    int x11Clocks = 0;

    DisplayPath::ShellOpener opener()
    {
        return [this]() -> std::unique_ptr<LayerShell> {
            if (left <= 0)
                return nullptr;
            --left;
            auto shell = std::make_unique<FakeLayerShell>();
            opened << shell.get();
            return shell;
        };
    }
    DisplayPath::ClockMaker x11Clock()
    {
        return [this] {
            ++x11Clocks;
            return std::unique_ptr<RefreshClock>();
        };
    }
};

} // namespace

class TestDisplayPath : public QObject {
    Q_OBJECT
private slots:
    void aClosedConnectionIsOpenedAgainThenLeftForX11()
    {
        WindowFixture f;
        f.messenger.startUp();
        Compositor compositor;
        DisplayPath path(f.messenger, compositor.opener(), compositor.x11Clock(), f.clock);
        path.begin(DisplayBackend::Auto);
        QCOMPARE(f.messenger.status().backend, QStringLiteral("wayland"));
        f.toggle(2);
        QVERIFY(f.messenger.isRunning());
        QVERIFY(compositor.opened.last()->shows("tavrinel-badge"));
        QVERIFY(!f.messenger.badge()->isVisible());

        // Lost in the middle of a flash: the flash ends, and the next shows on the new connection
        // with the badge where it was. A connection that lasted starts the count of quick ones
        // again.
        const auto closeAndReopen = [&](int quickReopenings) {
            f.scheduler().pacer().flash(750);
            QPointer<FakeLayerShell> lost = compositor.opened.last();
            QVERIFY(lost->shows("tavrinel-message"));
            const qsizetype opened = compositor.opened.size();
            lost->close();
            QTRY_VERIFY(lost.isNull());
            QCOMPARE(compositor.opened.size(), opened + 1);
            QCOMPARE(path.quickReopenings(), quickReopenings);
            QVERIFY(!f.scheduler().pacer().isFlashing());
            QCOMPARE(f.messenger.status().backend, QStringLiteral("wayland"));
            QVERIFY(compositor.opened.last()->shows("tavrinel-badge"));
            QVERIFY(!f.bar().isVisible());
        };
        closeAndReopen(1);
        closeAndReopen(2);
        f.clock.time = f.clock.time.addSecs(DisplayPath::SteadySeconds);
        for (int quick = 1; quick <= DisplayPath::MaxQuickReopenings && !QTest::currentTestFailed(); ++quick)
            closeAndReopen(quick);
        // Closed once more: X11 for good, the badge as a window of its own, the bar there too.
        compositor.opened.last()->close();
        QTRY_COMPARE(f.messenger.status().backend, WindowSystem::backendName());
        QCOMPARE(compositor.opened.size(), DisplayPath::MaxQuickReopenings + 3);
        QVERIFY(compositor.opened.last().isNull());
        QCOMPARE(compositor.x11Clocks, 1);
        QVERIFY(f.messenger.badge()->isVisible());
        f.scheduler().pacer().flash(50);
        QVERIFY(f.bar().isVisible());
        QTRY_VERIFY(!f.bar().isVisible());
        f.toggle(2);
    }

    // The badge on the layer shell takes the pointer as the X11 badge does: a click toggles, a
    // double-click on its face brings the settings window back, the right button asks for its menu at the pointer, a
    // drag moves it exactly as far as the pointer went (counted as KWin and as wlroots count a
    // held button's motion) and toggles nothing; and a bar that cannot be shown ends its flash.
    void theBadgeOnTheLayerShell_data()
    {
        QTest::addColumn<bool>("fromPress");
        QTest::newRow("motion from where the surface is (KWin)") << false;
        QTest::newRow("motion from the press's place (wlroots)") << true;
    }
    void theBadgeOnTheLayerShell()
    {
        QFETCH(bool, fromPress);
        WindowFixture f;
        f.messenger.startUp();
        Compositor compositor;
        DisplayPath path(f.messenger, compositor.opener(), compositor.x11Clock(), f.clock);
        path.begin(DisplayBackend::Auto);
        f.toggle(2);
        FakeLayerSurface* badge = compositor.opened.last()->surface("tavrinel-badge");
        QVERIFY(badge && badge->shown);
        badge->fromPress = fromPress;
        const QPoint start = badge->at;
        const QPoint face = start + QPoint(32, 47);

        f.window.hide();
        for (int i = 0; i < 2; ++i) {
            badge->press(Qt::LeftButton, face);
            badge->release(Qt::LeftButton, face);
        }
        QTRY_VERIFY(f.window.isVisible());
        // Its first click stopped the flashes, as on X11; one click more starts them again.
        QVERIFY(!f.messenger.isRunning());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        badge->press(Qt::LeftButton, face);
        badge->release(Qt::LeftButton, face);
        QVERIFY(f.messenger.isRunning());

        QSignalSpy menu(f.messenger.badge(), &Badge::menuRequested);
        badge->press(Qt::RightButton, face);
        badge->release(Qt::RightButton, face);
        QCOMPARE(menu.size(), 1);
        QCOMPARE(menu.first().first().toPoint(), face);
        QApplication::closeAllWindows();
        f.window.hide();

        // 48 px down and 24 left in small steps, the way a hand drags, after the double-click's
        // time has passed.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        badge->press(Qt::LeftButton, face);
        for (int step = 1; step <= 12; ++step)
            badge->move(face + QPoint(-2 * step, 4 * step));
        badge->release(Qt::LeftButton, face + QPoint(-24, 48));
        QCOMPARE(badge->at, start + QPoint(-24, 48));
        QVERIFY(f.messenger.isRunning());
        // A click at once after the drag, at the same place on the badge, is a click, not the
        // second half of a double-click.
        badge->press(Qt::LeftButton, face + QPoint(-24, 48));
        badge->release(Qt::LeftButton, face + QPoint(-24, 48));
        QVERIFY(!f.messenger.isRunning());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        badge->press(Qt::LeftButton, face + QPoint(-24, 48));
        badge->release(Qt::LeftButton, face + QPoint(-24, 48));
        QVERIFY(f.messenger.isRunning());

        badge->failShows = true;
        FakeLayerSurface* bar = compositor.opened.last()->surface("tavrinel-message");
        QVERIFY(bar);
        bar->failShows = true;
        f.scheduler().pacer().flash(750);
        QVERIFY(!f.scheduler().pacer().isFlashing());
        f.toggle(2);
    }

    void theWayTaken_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<int>("shells");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<int>("opened");
        QTest::newRow("auto, a layer shell") << int(DisplayBackend::Auto) << 1 << "wayland" << 1;
        QTest::newRow("auto, none") << int(DisplayBackend::Auto) << 0 << "x11" << 0;
        QTest::newRow("wayland asked, none") << int(DisplayBackend::Wayland) << 0 << "x11" << 0;
        QTest::newRow("x11 asked, a layer shell") << int(DisplayBackend::X11) << 1 << "x11" << 0;
    }
    void theWayTaken()
    {
        QFETCH(int, backend);
        QFETCH(int, shells);
        QFETCH(QString, taken);
        QFETCH(int, opened);
        WindowFixture f;
        f.messenger.startUp();
        Compositor compositor;
        compositor.left = shells;
        DisplayPath path(f.messenger, compositor.opener(), compositor.x11Clock(), f.clock);
        path.begin(static_cast<DisplayBackend>(backend));
        // "x11" here stands for the window system's own way ("windows" on Windows).
        QCOMPARE(f.messenger.status().backend, taken == "x11" ? WindowSystem::backendName() : taken);
        QCOMPARE(compositor.opened.size(), opened);
        QCOMPARE(compositor.x11Clocks, taken == "x11" ? 1 : 0);
        // A stopped messenger shows no badge on either path.
        QVERIFY(!f.messenger.badge() || !f.messenger.badge()->isVisible());
        if (compositor.opened.size())
            QVERIFY(!compositor.opened.last()->shows("tavrinel-badge"));
    }
};

QTEST_MAIN(TestDisplayPath)
#include "test_displaypath.moc"
