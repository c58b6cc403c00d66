// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TrayWatch.h"

#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

// The X11 system tray is the owner of the _NET_SYSTEM_TRAY_Sn selection: a new owner announces
// itself to the root window, and a tray that ends destroys its window. Watched on a connection of
// its own, which wakes only for those.
class X11TrayWatch final : public TrayWatch {
public:
    static std::unique_ptr<X11TrayWatch> open();
    ~X11TrayWatch() override;

    bool isAvailable() const override { return m_owner != 0; }

private:
    X11TrayWatch(xcb_connection_t* connection, quint32 root, quint32 selection, quint32 manager);
    void followOwner(quint32 owner);
    void readEvents();

    xcb_connection_t* m_connection;
    quint32 m_root;
    quint32 m_selection;
    quint32 m_manager;
    quint32 m_owner = 0;
    QSocketNotifier* m_notifier;
};
