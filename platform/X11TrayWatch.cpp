// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11TrayWatch.h"

#include "X11Connection.h"

#include <QByteArray>
#include <QSocketNotifier>

namespace {

// Tracks which window owns the system tray selection and signals when a tray appears or goes. open
// looks up the current owner; from then on the socket notifier wakes readEvents, which hands each
// change of owner to followOwner. The state is m_owner, where 0 means that there is no tray. The
// first lookup happens before open returns, so a caller learns its result from isAvailable and not
// from the signal.
xcb_window_t selectionOwner(xcb_connection_t* connection, xcb_atom_t selection)
{
    const auto answer = X11::reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return answer ? answer->owner : xcb_window_t{XCB_WINDOW_NONE};
}

} // namespace

std::unique_ptr<X11TrayWatch> X11TrayWatch::open()
{
    int screenNumber = 0;
    xcb_connection_t* connection = X11::connect(&screenNumber);
    if (!connection)
        return nullptr;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Each screen has a tray selection of its own. A DISPLAY ending in .1 gives screen number 1:
    // one step here, and the selection _NET_SYSTEM_TRAY_S1.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t selection
        = X11::internAtom(connection, ("_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber)).constData());
    const xcb_atom_t manager = X11::internAtom(connection, "MANAGER");
    // A new tray's announcement goes to the root window's structure listeners.
    const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // Must precede the question for the owner: a tray that takes the selection in between then
    // still has its announcement delivered to this connection.
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    auto watch = std::unique_ptr<X11TrayWatch>(new X11TrayWatch(connection, root, selection, manager));
    watch->followOwner(selectionOwner(connection, selection));
    return watch;
}

X11TrayWatch::X11TrayWatch(xcb_connection_t* connection, quint32 root, quint32 selection, quint32 manager)
    : m_connection(connection)
    , m_root(root)
    , m_selection(selection)
    , m_manager(manager)
    , m_notifier(new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &X11TrayWatch::readEvents);
}

X11TrayWatch::~X11TrayWatch()
{
    // The notifier watches the connection's descriptor, so it has to go before the connection
    // closes it.
    delete m_notifier;
    xcb_disconnect(m_connection);
}

// Signals only when availability changes: one tray replacing another is followed silently, while
// going from a tray to 0 or back is announced.
void X11TrayWatch::followOwner(quint32 owner)
{
    const bool was = isAvailable();
    m_owner = owner;
    if (m_owner) {
        // Told when that tray ends.
        const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_owner, XCB_CW_EVENT_MASK, &mask);
    }
    xcb_flush(m_connection);
    if (was != isAvailable())
        emit availabilityChanged(isAvailable());
}

void X11TrayWatch::readEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        // The top bit marks events sent by another client, as tray announcements are, and is
        // masked off to leave the type.
        const int type = event->response_type & 0x7f;
        if (type == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // In a MANAGER message the second value names the selection and the third its new
            // owner; those for other selections are ignored.
            if (message->window == m_root && message->type == m_manager && message->format == 32
                && message->data.data32[1] == m_selection)
                followOwner(message->data.data32[2]);
        } else if (type == XCB_DESTROY_NOTIFY) {
            const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            // The server is asked again instead of assuming that no tray is left, since another
            // may already hold the selection.
            if (destroyed->window == m_owner)
                followOwner(selectionOwner(m_connection, m_selection));
        }
        std::free(event);
    }
    // A broken connection's socket can stay readable, and the notifier would then fire without
    // end.
    if (xcb_connection_has_error(m_connection))
        m_notifier->setEnabled(false);
}
