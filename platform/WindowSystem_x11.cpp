// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"
#include "X11RefreshClock.h"
#include "X11ScreenGuard.h"
#include "X11TrayWatch.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

namespace WindowSystem {
namespace {

xcb_connection_t* qtConnection()
{
    // The offscreen platform answers as X11 too, without a connection.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void flush()
{
    // Qt writes its X requests out only when the event loop goes idle.
    if (xcb_connection_t* connection = qtConnection())
        xcb_flush(connection);
}

bool setMapped(QWindow* window, bool mapped)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection || !window || !window->handle())
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (mapped)
        xcb_map_window(connection, id);
    else
        xcb_unmap_window(connection, id);
    xcb_flush(connection);
    return true;
}

void onlyExposures(QWindow* window)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection || !window)
        return;
    const quint32 mask = XCB_EVENT_MASK_EXPOSURE;
    xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window->winId()), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

QPoint pointerPosition()
{
    xcb_connection_t* connection = qtConnection();
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!connection || !primary)
        return QCursor::pos();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_query_pointer_reply_t* reply
        = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply)
        return QCursor::pos();
    const QPoint native(reply->root_x, reply->root_y);
    std::free(reply);
    return native / primary->devicePixelRatio();
}

void sync()
{
    if (xcb_connection_t* connection = qtConnection())
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

std::unique_ptr<RefreshClock> createRefreshClock()
{
    if (!qtConnection())
        return nullptr;
    return X11RefreshClock::open();
}

std::unique_ptr<TrayWatch> createTrayWatch()
{
    if (!qtConnection())
        return nullptr;
    return X11TrayWatch::open();
}

std::unique_ptr<ScreenGuard> createScreenGuard()
{
    xcb_connection_t* connection = qtConnection();
    if (!connection)
        return nullptr;
    return X11ScreenGuard::open(connection);
}

bool choosePlatform(QString& reason)
{
    // Without a session bus, the first use of D-Bus (by Qt's tray or accessibility support, say)
    // would have D-Bus start a bus daemon for this X display, which outlives the program.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        && !QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")).exists())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // A platform chosen by hand (the tests' offscreen one, say) is left alone.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    // A Wayland client can neither keep a window on top nor place it nor show it without the
    // focus everywhere, so the program always runs on X11, under Wayland through XWayland.
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }
    reason = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        ? QStringLiteral("Tavrinel Messenger needs an X11 display, and none was found (DISPLAY is not set).")
        : QStringLiteral("Tavrinel Messenger needs X11 to show its messages above other windows without taking "
                         "the focus. This Wayland session offers no X11 display: please install or enable "
                         "XWayland, then start Tavrinel Messenger again.");
    return false;
}

} // namespace WindowSystem
