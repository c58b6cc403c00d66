// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/RefreshClock.h"

#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

// The X server's refresh counter through the Present extension, on a connection of its own so
// that its notifications wait for nobody else's events.
class X11RefreshClock final : public RefreshClock {
public:
    // Null when the display has no Present extension.
    static std::unique_ptr<X11RefreshClock> open();
    ~X11RefreshClock() override;

    void requestRefresh(quint64 count) override;
    qint64 nowUs() const override;

private:
    X11RefreshClock(xcb_connection_t* connection, quint8 presentOpcode, quint32 window);
    void readEvents();

    xcb_connection_t* m_connection;
    quint8 m_presentOpcode;
    quint32 m_window;
    quint32 m_serial = 0;
    QSocketNotifier* m_notifier;
};
