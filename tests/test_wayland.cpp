// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WaylandLayerShell.h"
#include "rules/RefreshClock.h"
#include "wayland/FakeCompositor.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

// The program's own Wayland connection against a compositor of the tests' own: what it binds it
// lets go of when the compositor takes it away or the program is done with it, and a protocol
// error the compositor closes the connection over is named, not taken for a broken pipe.
class TestWayland : public QObject {
    Q_OBJECT
private:
    static QStringList s_warnings;
    static void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            s_warnings << text;
    }

    static std::unique_ptr<LayerSurface> shownSurface(WaylandLayerShell& shell, const QString& role)
    {
        std::unique_ptr<LayerSurface> surface = shell.createSurface(LayerSurface::Layer::Overlay, role);
        QImage picture(463, 47, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        surface->setContents(picture);
        if (!surface->show(QRect(0, 0, 1024, 768), QPoint(280, 360)))
            return nullptr;
        return surface;
    }

    // Runs the event loop as the program does, sleeping between events (the connection sends what
    // was asked before each sleep), until `holds` does or five seconds have passed.
    static bool waitFor(const std::function<bool()>& holds)
    {
        QDeadlineTimer deadline(5000);
        while (!holds()) {
            if (deadline.hasExpired())
                return false;
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    }

private slots:
    void init() { s_warnings.clear(); }

    // A seat taken away (a device unplugged) goes with its pointer; the shell's objects go
    // before the connection does.
    void aSeatGoesWithItsGlobal()
    {
        QTemporaryDir runtime;
        FakeCompositor compositor(runtime.path());
        std::unique_ptr<WaylandLayerShell> shell = WaylandLayerShell::connect();
        QVERIFY(shell);
        QVERIFY(waitFor([&] { return compositor.live("wl_pointer") == 1; }));
        QCOMPARE(compositor.live("wl_seat"), 1);
        compositor.removeSeat();
        QVERIFY(waitFor([&] { return compositor.live("wl_seat") == 0; }));
        QCOMPARE(compositor.live("wl_pointer"), 0);
        QVERIFY(!shell->lost());
    }

    // A surface shown and done with leaves nothing of itself on the connection: its surface,
    // role, buffers and frame callbacks all go. A screen taken away takes the surfaces on it.
    void surfacesLeaveNothingBehind()
    {
        QTemporaryDir runtime;
        FakeCompositor compositor(runtime.path());
        std::unique_ptr<WaylandLayerShell> shell = WaylandLayerShell::connect();
        QVERIFY(shell);
        std::unique_ptr<RefreshClock> clock = shell->createRefreshClock();
        {
            std::unique_ptr<LayerSurface> bar = shownSurface(*shell, QStringLiteral("tavrinel-message"));
            QVERIFY(bar);
            QVERIFY(compositor.live("wl_buffer") >= 1);
            QCOMPARE(compositor.live("zwlr_layer_surface_v1"), 1);
            bar->hide();
        }
        QVERIFY(waitFor([&] { return compositor.live("wl_surface") == 0; }));
        QCOMPARE(compositor.live("zwlr_layer_surface_v1"), 0);
        QCOMPARE(compositor.live("wl_buffer"), 0);
        QCOMPARE(compositor.live("wl_shm_pool"), 0);

        std::unique_ptr<LayerSurface> badge = shownSurface(*shell, QStringLiteral("tavrinel-badge"));
        QVERIFY(badge);
        QCOMPARE(compositor.live("wl_output"), 1);
        compositor.removeOutput();
        QVERIFY(waitFor([&] { return compositor.live("wl_output") == 0; }));
        QVERIFY(waitFor([&] { return compositor.live("zwlr_layer_surface_v1") == 0; }));
        QVERIFY(s_warnings.isEmpty());
    }

    // A surface or a refresh clock kept past its connection (whatever order its owners go in):
    // the connection freed their objects before it went, and they do nothing more.
    void aSurfaceOutlivingItsConnectionDoesNothing()
    {
        QTemporaryDir runtime;
        FakeCompositor compositor(runtime.path());
        std::unique_ptr<WaylandLayerShell> shell = WaylandLayerShell::connect();
        QVERIFY(shell);
        std::unique_ptr<RefreshClock> clock = shell->createRefreshClock();
        std::unique_ptr<LayerSurface> bar = shownSurface(*shell, QStringLiteral("tavrinel-message"));
        QVERIFY(bar);
        shell.reset();
        bar->hide();
        QVERIFY(!bar->show(QRect(0, 0, 1024, 768), QPoint(280, 360)));
        bar->prepare(QRect(0, 0, 1024, 768));
        clock->requestRefresh(1);
        QVERIFY(clock->nowUs() > 0);
        bar.reset();
        clock.reset();
    }

    // The compositor closes the connection over a protocol error while the program is writing:
    // what it said is read, and the log names the object and the error.
    void aProtocolErrorIsNamed()
    {
        QTemporaryDir runtime;
        FakeCompositor compositor(runtime.path());
        std::unique_ptr<WaylandLayerShell> shell = WaylandLayerShell::connect();
        QVERIFY(shell);
        std::unique_ptr<LayerSurface> bar = shownSurface(*shell, QStringLiteral("tavrinel-message"));
        QVERIFY(bar);
        const QtMessageHandler before = qInstallMessageHandler(keepWarnings);
        compositor.failLayerSurface();
        // Written before anything is read: the write finds the connection closed.
        std::unique_ptr<LayerSurface> badge = shell->createSurface(LayerSurface::Layer::Top, QStringLiteral("badge"));
        badge->prepare(QRect(0, 0, 1024, 768));
        QVERIFY(waitFor([&] { return shell->lost(); }));
        qInstallMessageHandler(before);
        QVERIFY2(s_warnings.join(QLatin1Char('\n')).contains(QStringLiteral("protocol error: zwlr_layer_surface_v1@")),
            qPrintable(s_warnings.join(QLatin1Char('\n'))));
    }
};

QStringList TestWayland::s_warnings;

QTEST_GUILESS_MAIN(TestWayland)
#include "test_wayland.moc"
