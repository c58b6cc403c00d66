// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"
#include "X11Connection.h"
#include "X11RefreshClock.h"
#include "X11ScreenGuard.h"
#include "X11TrayWatch.h"

#include <QByteArray>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include <xcb/present.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace WindowSystem {
namespace {

xcb_connection_t* qtConnection()
{
    // The offscreen platform answers as X11 too, without a connection.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A property's 32-bit values, at most `length` of them; none where it is missing or of another kind.
std::vector<quint32> valuesOf(
    xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type, quint32 length)
{
    const auto answer = X11::reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, length), nullptr));
    if (!answer || answer->format != 32)
        return {};
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(answer.get()));
    return {values, values + xcb_get_property_value_length(answer.get()) / 4};
}

std::vector<xcb_atom_t> atomsOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    return valuesOf(connection, window, property, XCB_ATOM_ATOM, 1024);
}

QByteArray nameOf(xcb_connection_t* connection, xcb_window_t window)
{
    const auto name = X11::reply(xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, window, X11::internAtom(connection, "_NET_WM_NAME"),
            X11::internAtom(connection, "UTF8_STRING"), 0, 16),
        nullptr));
    if (!name)
        return {};
    return QByteArray(
        static_cast<const char*>(xcb_get_property_value(name.get())), xcb_get_property_value_length(name.get()));
}

// How the compositor, if any, draws an unmanaged window that comes and goes, as tried on each.
struct Compositing {
    // Mapped once and put away by an empty shape from then on. KWin's compositor draws an
    // unmanaged window only 50 ms after each map (it cannot tell when the window is painted),
    // which swallows a flash of 10 or 50 ms whole; picom never draws again a window whose shape
    // changed while it was unmapped. Both draw a change of a mapped window's shape at the next
    // refresh; mutter's does not.
    bool keepMapped = false;
    // Shown unseen under an empty shape ahead of the first flash: where no compositor runs, and
    // under those known to draw the window afterwards.
    bool readyUnseen = true;
};

// Asked once. Under Wayland, XWayland's windows are drawn once their surfaces are.
const Compositing& compositingOf(xcb_connection_t* connection)
{
    static const Compositing compositing = [connection] {
        Compositing way;
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return way;
        const xcb_setup_t* setup = xcb_get_setup(connection);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
        const auto owner = X11::reply(xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, X11::internAtom(connection, "_NET_WM_CM_S0")), nullptr));
        if (!owner || owner->owner == XCB_WINDOW_NONE)
            return way;
        const std::vector<quint32> manager = valuesOf(
            connection, screen->root, X11::internAtom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
        const xcb_window_t managerWindow = manager.size() == 1 ? manager.front() : xcb_window_t{XCB_WINDOW_NONE};
        const QByteArray managerName = managerWindow ? nameOf(connection, managerWindow) : QByteArray();
        const QByteArray compositorName = nameOf(connection, owner->owner);
        // The window manager composites itself where both windows are of one client.
        const quint32 clientBits = ~setup->resource_id_mask;
        const bool managerComposites = managerWindow && (managerWindow & clientBits) == (owner->owner & clientBits);
        if (compositorName == "picom" || compositorName == "compton" || (managerComposites && managerName == "KWin")) {
            way.keepMapped = true;
        } else if (!managerComposites
            || !(managerName == "Xfwm4" || managerName == "Mutter" || managerName == "GNOME Shell"
                || managerName == "Metacity (Marco)" || managerName == "Mutter (Muffin)")) {
            // A compositor not tried: the bar is mapped at each flash, as any window is.
            way.readyUnseen = false;
        }
        return way;
    }();
    return compositing;
}

bool keepsMappedUnderCompositor(xcb_connection_t* connection)
{
    return compositingOf(connection).keepMapped;
}

// Set on a window that is mapped but has no shape, so nothing of it is drawn.
const char* const shapedAway = "_tavrinel_shaped_away";

} // namespace

void letMinimize(QWindow* window)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection || !window)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t hintsAtom = X11::internAtom(connection, "_MOTIF_WM_HINTS");
    // flags, functions, decorations, input mode, status; the decorations, and so the buttons, stay.
    std::vector<quint32> hints = valuesOf(connection, id, hintsAtom, hintsAtom, 5);
    if (hints.size() != 5)
        return;
    constexpr quint32 functionsGiven = 1u << 0, allFunctions = 1u << 0, minimizeFunction = 1u << 3;
    if (!(hints[0] & functionsGiven) || (hints[1] & (allFunctions | minimizeFunction)))
        return;
    hints[1] |= minimizeFunction;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32, 5, hints.data());
    xcb_flush(connection);
}

bool managerMinimizes()
{
    xcb_connection_t* connection = qtConnection();
    if (!connection)
        return true;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::vector<xcb_atom_t> supported
        = atomsOf(connection, root, X11::internAtom(connection, "_NET_SUPPORTED", true));
    // A window manager of before the extended hints iconifies as the older conventions ask.
    if (supported.empty())
        return true;
    const xcb_atom_t minimize = X11::internAtom(connection, "_NET_WM_ACTION_MINIMIZE", true);
    if (minimize && std::find(supported.begin(), supported.end(), minimize) != supported.end())
        return true;
    // awesome iconifies as asked, though its list leaves the action out.
    const std::vector<quint32> manager
        = valuesOf(connection, root, X11::internAtom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
    return manager.size() == 1 && nameOf(connection, manager.front()) == "awesome";
}

void keepApart(QWindow* window)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection || !window)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Qt keeps the states it finds on a window it maps and adds its own.
    const xcb_atom_t stateAtom = X11::internAtom(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states = atomsOf(connection, id, stateAtom);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t state = X11::internAtom(connection, name);
        if (std::find(states.begin(), states.end(), state) == states.end())
            states.push_back(state);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, stateAtom, XCB_ATOM_ATOM, 32,
        static_cast<quint32>(states.size()), states.data());
    // It never asks for the keyboard: a window manager offered WM_TAKE_FOCUS (awesome) activates
    // it and moves the focus away from the user's window, whatever its input hint says.
    const xcb_atom_t protocolsAtom = X11::internAtom(connection, "WM_PROTOCOLS");
    std::vector<xcb_atom_t> protocols = atomsOf(connection, id, protocolsAtom);
    const auto takeFocus
        = std::remove(protocols.begin(), protocols.end(), X11::internAtom(connection, "WM_TAKE_FOCUS"));
    if (takeFocus != protocols.end()) {
        protocols.erase(takeFocus, protocols.end());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, protocolsAtom, XCB_ATOM_ATOM, 32,
            static_cast<quint32>(protocols.size()), protocols.data());
    }
    // WM_HINTS: flags, input, initial state, icon pixmap, icon window, icon x and y, icon mask, group.
    std::vector<quint32> hints = valuesOf(connection, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 9);
    hints.resize(9);
    constexpr quint32 groupGiven = 1u << 6;
    hints[0] |= groupGiven;
    hints[8] = id;
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints.data());
    xcb_flush(connection);
}

void flush()
{
    // Qt writes its X requests out only when the event loop goes idle.
    if (xcb_connection_t* connection = qtConnection())
        xcb_flush(connection);
}

namespace {

// XWayland's windows are drawn by the compositor from their surfaces: an empty shape there is not
// known to keep a mapped window unseen. Asked once.
bool onXWayland(xcb_connection_t* connection)
{
    static const bool xwayland = [connection] {
        const auto reply = X11::reply(
            xcb_query_extension_reply(connection, xcb_query_extension(connection, 8, "XWAYLAND"), nullptr));
        return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || (reply && reply->present);
    }();
    return xwayland;
}

} // namespace

// The window is restacked by Qt's raise(); an unmanaged window is above all managed ones.
void raiseToTop(QWindow*) { }

bool standReady(QWindow* window)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection || !window || !window->handle() || onXWayland(connection) || !compositingOf(connection).readyUnseen)
        return false;
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
        static_cast<xcb_window_t>(window->winId()), 0, 0, 0, nullptr);
    window->setProperty(shapedAway, true);
    return true;
}

void finishStandingReady(QWindow* window)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection || !window || !window->handle() || !window->property(shapedAway).toBool()
        || keepsMappedUnderCompositor(connection))
        return;
    // Unmapped before its shape comes back, so that it is never seen: the next show maps it.
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_unmap_window(connection, id);
    xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, id, 0, 0, XCB_PIXMAP_NONE);
    window->setProperty(shapedAway, false);
    xcb_flush(connection);
}

bool setMapped(QWindow* window, bool mapped)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection || !window || !window->handle())
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // A window put away by its shape is still mapped; giving it back its shape exposes it.
    if (mapped && window->property(shapedAway).toBool()) {
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, id, 0, 0, XCB_PIXMAP_NONE);
        window->setProperty(shapedAway, false);
    } else if (mapped) {
        xcb_map_window(connection, id);
    } else if (keepsMappedUnderCompositor(connection)) {
        xcb_shape_rectangles(
            connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0, 0, nullptr);
        window->setProperty(shapedAway, true);
    } else {
        xcb_unmap_window(connection, id);
    }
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

bool displayAnswers()
{
    xcb_connection_t* connection = qtConnection();
    if (!connection)
        return true;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return !xcb_connection_has_error(connection);
}

void sync()
{
    if (xcb_connection_t* connection = qtConnection())
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

namespace {

// The refresh counter asked on Qt's own connection, so that the question follows the drawing; its
// answers go to a queue of their own, which Qt's event reader never takes from. Belongs to the
// application, which outlives every question and closes the connection after it.
class DrawingStamps final : public QObject {
public:
    static DrawingStamps* of(xcb_connection_t* connection)
    {
        static QPointer<DrawingStamps> stamps;
        static xcb_connection_t* triedOn = nullptr;
        if (triedOn != connection) {
            triedOn = connection;
            stamps = nullptr;
            const xcb_query_extension_reply_t* present = xcb_get_extension_data(connection, &xcb_present_id);
            if (present && present->present)
                stamps = new DrawingStamps(connection, qApp);
        }
        return stamps;
    }
    ~DrawingStamps() override { xcb_unregister_for_special_event(m_connection, m_answers); }

    std::optional<RefreshStamp> ask()
    {
        // A count already past (0) is answered at once, with the refresh the server counts now.
        m_serial = (m_serial + 1) | X11::DrawingStampSerial;
        const quint32 serial = m_serial;
        xcb_present_notify_msc(m_connection, m_root, serial, 0, 0, 0);
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        std::optional<RefreshStamp> stamp;
        while (xcb_generic_event_t* event = xcb_poll_for_special_event(m_connection, m_answers)) {
            const auto* complete = reinterpret_cast<const xcb_present_complete_notify_event_t*>(event);
            if (complete->event_type == XCB_PRESENT_EVENT_COMPLETE_NOTIFY
                && complete->kind == XCB_PRESENT_COMPLETE_KIND_NOTIFY_MSC && complete->serial == serial)
                stamp = RefreshStamp{complete->msc, static_cast<qint64>(complete->ust)};
            std::free(event);
        }
        return stamp;
    }

private:
    DrawingStamps(xcb_connection_t* connection, QObject* parent)
        : QObject(parent)
        , m_connection(connection)
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    {
        // The root's counter, as the refresh clock's: the same refreshes, counted alike.
        const quint32 id = xcb_generate_id(connection);
        m_answers = xcb_register_for_special_xge(connection, &xcb_present_id, id, nullptr);
        xcb_present_select_input(connection, id, m_root, XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    xcb_special_event_t* m_answers = nullptr;
    quint32 m_serial = 0;
};

} // namespace

std::optional<RefreshStamp> syncStamped()
{
    xcb_connection_t* connection = qtConnection();
    if (!connection)
        return std::nullopt;
    if (DrawingStamps* stamps = DrawingStamps::of(connection))
        return stamps->ask();
    sync();
    return std::nullopt;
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

// Standard output and error are the terminal's already.
void reachStartingConsole() { }

QString backendName()
{
    return QStringLiteral("x11");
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
