// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LayerShell.h"

#include <ctime>
#include <memory>
#include <vector>

class QSocketNotifier;
class WaylandLayerSurface;
class WaylandOutput;
class WaylandSeat;
class WaylandToplevelList;
class WaylandIdle;
struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_shm;
struct wl_surface;
struct wp_presentation;
struct zwlr_layer_shell_v1;
struct zxdg_output_manager_v1;

// A Wayland connection of the program's own, beside whatever Qt uses, with the compositor's layer
// shell. Its events are read from the event loop as they come; what was asked is sent before the
// loop sleeps. Owns every object made on the connection but the surfaces' own, and destroys them
// all before it lets the connection go, a lost one too.
class WaylandLayerShell final : public LayerShell {
public:
    // Null without a Wayland display or without a layer shell on it.
    static std::unique_ptr<WaylandLayerShell> connect();
    ~WaylandLayerShell() override;

    std::unique_ptr<LayerSurface> createSurface(LayerSurface::Layer layer, const QString& role) override;
    std::unique_ptr<RefreshClock> createRefreshClock() override;
    int scaleAt(const QRect& screenArea) const override;
    std::optional<bool> fullScreenInFront(const QRect& screenArea) override;
    std::optional<QRect> pointerScreen() override;
    std::optional<bool> userAway(qint64 idleMs) override;
    QString description() const override;

    wl_display* display() const { return m_display; }
    wl_compositor* compositor() const { return m_compositor; }
    wl_shm* shm() const { return m_shm; }
    zwlr_layer_shell_v1* layerShell() const { return m_layerShell; }
    // Null where the compositor gives no presentation times.
    wp_presentation* presentation() const { return m_presentation; }
    // Now on the clock of the presentation times.
    qint64 nowUs() const;
    // The output that shows `area` of the desktop (Qt's screen geometry), or null.
    const WaylandOutput* outputFor(const QRect& area) const;
    const WaylandOutput* outputOf(const wl_output* output) const;
    bool lost() const { return m_lost; }
    // Whether a screen locker here can only be a layer surface of its own over the desktop (the
    // compositor has the input inhibitor for lockers, not the session lock, which hides every
    // other surface itself).
    bool lockersAreOverlays() const { return m_hasInputInhibitor && !m_hasSessionLock; }
    // Whether an overlay surface is made afresh for every show: where lockers are overlays (see
    // above), and on KWin, which draws a layer surface mapped again after an unmap never again.
    bool remakesOverlays() const { return lockersAreOverlays() || m_isKWin; }
    // Whether, while a button is held, the compositor counts the pointer from where a surface
    // was at the press: sway and the other wlroots desktops (those with its screen copy, which
    // KWin lacks) but phoc, which counts from where the surface is, as KWin does.
    bool pointerCountsFromPress() const { return m_hasScreencopy && !m_isKWin && !m_isPhoc; }
    // Whether a surface's new place counts for the pointer from the commit that moved it on (phoc,
    // which tells the pointer's place over the moved surface at once).
    bool movesAtCommit() const { return m_isPhoc; }

    // Sends what was asked; what the socket cannot take yet is sent once it can.
    void flush();
    // Waits for the compositor to answer everything asked so far; false when the connection is lost.
    bool roundtrip();

    // A surface tells of itself as it comes and goes.
    void adopt(WaylandLayerSurface* surface);
    void forget(WaylandLayerSurface* surface);
    // The surface of ours that is `surface`, or null.
    WaylandLayerSurface* surfaceOf(const wl_surface* surface) const;
    // A seat's pointer came over a surface of ours on `output`.
    void pointerSeenOn(const WaylandOutput* output);

private:
    struct Listeners;

    explicit WaylandLayerShell(wl_display* display);
    void globalAdded(wl_registry* registry, quint32 name, const char* interface, quint32 version);
    void globalRemoved(quint32 name);
    void outputChanged(WaylandOutput& output, bool scaleChanged);
    void readEvents();
    void connectionLost();
    WaylandToplevelList* toplevels();

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    wl_compositor* m_compositor = nullptr;
    wl_shm* m_shm = nullptr;
    zwlr_layer_shell_v1* m_layerShell = nullptr;
    quint32 m_layerShellVersion = 0;
    wp_presentation* m_presentation = nullptr;
    clockid_t m_clock = CLOCK_MONOTONIC;
    zxdg_output_manager_v1* m_xdgOutputManager = nullptr;
    std::vector<std::unique_ptr<WaylandOutput>> m_outputs;
    std::vector<std::unique_ptr<WaylandSeat>> m_seats;
    // The output the pointer was last seen on, over a surface of ours, and how many times the
    // active window had changed by then.
    const wl_output* m_pointerOutput = nullptr;
    quint64 m_pointerSeenAt = 0;
    std::vector<WaylandLayerSurface*> m_surfaces;
    QSocketNotifier* m_readable = nullptr;
    QSocketNotifier* m_writable = nullptr;
    bool m_lost = false;
    // The window list is bound only when first asked: it tells of every change of every title.
    quint32 m_toplevelListName = 0;
    quint32 m_toplevelListVersion = 0;
    std::unique_ptr<WaylandToplevelList> m_toplevels;
    std::unique_ptr<WaylandIdle> m_idle;
    bool m_hasInputInhibitor = false;
    bool m_hasSessionLock = false;
    bool m_isKWin = false;
    bool m_hasScreencopy = false;
    bool m_isPhoc = false;
};
