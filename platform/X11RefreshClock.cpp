// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11RefreshClock.h"

#include "X11Connection.h"

#include <QSocketNotifier>
#include <cstdlib>
#include <ctime>
#include <xcb/present.h>
#include <xcb/xcb.h>

std::unique_ptr<X11RefreshClock> X11RefreshClock::open()
{
    xcb_connection_t* connection = X11::connect();
    if (!connection)
        return nullptr;
    const xcb_query_extension_reply_t* present = xcb_get_extension_data(connection, &xcb_present_id);
    xcb_present_query_version_reply_t* version = present && present->present
        ? xcb_present_query_version_reply(connection,
            xcb_present_query_version(connection, XCB_PRESENT_MAJOR_VERSION, XCB_PRESENT_MINOR_VERSION), nullptr)
        : nullptr;
    if (!version) {
        xcb_disconnect(connection);
        return nullptr;
    }
    std::free(version);
    // The root window's refreshes are those of the screen that shows most of the desktop; the
    // counter of a window of ours would restart whenever that window is mapped on another.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const quint32 eventId = xcb_generate_id(connection);
    xcb_present_select_input(connection, eventId, root, XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY);
    xcb_flush(connection);
    return std::unique_ptr<X11RefreshClock>(new X11RefreshClock(connection, present->major_opcode, root));
}

X11RefreshClock::X11RefreshClock(xcb_connection_t* connection, quint8 presentOpcode, quint32 window)
    : m_connection(connection)
    , m_presentOpcode(presentOpcode)
    , m_window(window)
    , m_notifier(new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &X11RefreshClock::readEvents);
}

X11RefreshClock::~X11RefreshClock()
{
    delete m_notifier;
    xcb_disconnect(m_connection);
}

void X11RefreshClock::requestRefresh(quint64 count)
{
    m_serial = (m_serial + 1) & ~X11::DrawingStampSerial;
    xcb_present_notify_msc(m_connection, m_window, m_serial, count, 0, 0);
    xcb_flush(m_connection);
    // Replies read while flushing would otherwise wait for the next wake-up of the socket.
    readEvents();
}

qint64 X11RefreshClock::nowUs() const
{
    // The X server stamps refreshes on the monotonic clock.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void X11RefreshClock::readEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        if ((event->response_type & 0x7f) == XCB_GE_GENERIC && generic->extension == m_presentOpcode
            && generic->event_type == XCB_PRESENT_EVENT_COMPLETE_NOTIFY) {
            const auto* complete = reinterpret_cast<const xcb_present_complete_notify_event_t*>(event);
            if (complete->kind == XCB_PRESENT_COMPLETE_KIND_NOTIFY_MSC && !(complete->serial & X11::DrawingStampSerial))
                emit refreshed(complete->msc, static_cast<qint64>(complete->ust));
        }
        std::free(event);
    }
    if (xcb_connection_has_error(m_connection))
        m_notifier->setEnabled(false);
}
