// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QtGlobal>

class WaylandLayerShell;
class WaylandLayerSurface;
struct wl_cursor_theme;
struct wl_pointer;
struct wl_registry;
struct wl_seat;
struct wl_surface;

// One seat of the compositor's, bound while it is offered: its pointer, routed to the surface of
// ours it is over, with the user's cursor shown there. Owns the seat, the pointer and the cursor's
// theme and surface, and destroys them when it goes (the seat taken away, or the connection).
class WaylandSeat {
public:
    WaylandSeat(WaylandLayerShell& shell, wl_registry* registry, quint32 name, quint32 version);
    ~WaylandSeat();
    WaylandSeat(const WaylandSeat&) = delete;
    WaylandSeat& operator=(const WaylandSeat&) = delete;

    quint32 globalName() const { return m_name; }
    wl_seat* proxy() const { return m_seat; }
    // Over no surface of ours any more (one that goes, or all of them with the connection).
    void forget(const WaylandLayerSurface* surface);

private:
    struct Listeners;

    void capabilities(quint32 capabilities);
    void entered(quint32 serial, wl_surface* surface, QPoint local);
    void setCursor(quint32 serial, int scale);
    void moved(QPoint local);
    void button(quint32 button, bool pressed);
    void releasePointer();

    WaylandLayerShell& m_shell;
    quint32 m_name;
    quint32 m_version;
    wl_seat* m_seat = nullptr;
    wl_pointer* m_pointer = nullptr;
    WaylandLayerSurface* m_over = nullptr;
    QPoint m_local;
    // The user's cursor over our surfaces, loaded at the first enter, at the scale it was loaded.
    wl_cursor_theme* m_cursorTheme = nullptr;
    int m_cursorScale = 0;
    wl_surface* m_cursorSurface = nullptr;
};
