// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LayerShell.h"

#include <QSize>
#include <QString>
#include <ctime>
#include <vector>

class QSocketNotifier;
class WaylandLayerSurface;
struct wl_buffer;
struct wl_callback;
struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_pointer;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_surface;
struct wp_presentation;
struct wp_presentation_feedback;
struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;
struct zwlr_foreign_toplevel_handle_v1;
struct zwlr_foreign_toplevel_manager_v1;

// A Wayland connection of the program's own, beside whatever Qt uses, with the compositor's layer
// shell. Its events are read from the event loop as they come.
class WaylandLayerShell final : public LayerShell {
public:
    struct Output {
        wl_output* output = nullptr;
        quint32 globalName = 0;
        zxdg_output_v1* xdgOutput = nullptr;
        QString name;
        QPoint position;
        QSize logicalSize;
        QSize modeSize;
        int refreshMilliHz = 0;
        int scale = 1;

        QRect logicalArea() const;
    };

    // Null without a Wayland display or without a layer shell on it.
    static std::unique_ptr<WaylandLayerShell> connect();
    ~WaylandLayerShell() override;

    std::unique_ptr<LayerSurface> createSurface(LayerSurface::Layer layer, const QString& role) override;
    std::unique_ptr<RefreshClock> createRefreshClock() override;
    int scaleAt(const QRect& screenArea) const override;
    std::optional<bool> fullScreenInFront(const QRect& screenArea) override;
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
    const Output* outputFor(const QRect& area) const;
    const Output* outputOf(const wl_output* output) const;
    bool lost() const { return m_lost; }
    // Whether a screen locker here can only be a layer surface of its own over the desktop (the
    // compositor has the input inhibitor for lockers, not the session lock, which hides every
    // other surface itself).
    bool lockersAreOverlays() const { return m_hasInputInhibitor && !m_hasSessionLock; }
    // Whether an overlay surface is made afresh for every show: where lockers are overlays (see
    // above), and on KWin, which draws a layer surface mapped again after an unmap never again.
    bool remakesOverlays() const { return lockersAreOverlays() || m_isKWin; }
    // A wlroots compositor (one with its screen copy, which KWin lacks).
    bool isWlroots() const { return m_hasScreencopy && !m_isKWin; }

    // Sends what was asked; what must wait for the compositor is read in the event loop.
    void flush();
    // Waits for the compositor to answer everything asked so far; false when the connection is lost.
    bool roundtrip();

    // Wayland's C callbacks.
    static void onGlobal(void* data, wl_registry* registry, quint32 name, const char* interface, quint32 version);
    static void onGlobalRemove(void* data, wl_registry* registry, quint32 name);
    void outputChanged(Output& output);
    void seatCapabilities(quint32 capabilities);
    void pointerEntered(wl_surface* surface, QPoint local);
    void pointerLeft(wl_surface* surface);
    void pointerMoved(QPoint local);
    void pointerButton(quint32 button, bool pressed);
    void setClock(clockid_t clock) { m_clock = clock; }
    // A window of the compositor's, as its foreign-toplevel list tells: its state takes effect at
    // its "done".
    struct Toplevel {
        WaylandLayerShell* shell = nullptr;
        zwlr_foreign_toplevel_handle_v1* handle = nullptr;
        std::vector<wl_output*> outputs;
        bool fullScreen = false;
        bool activated = false;
        bool nextFullScreen = false;
        bool nextActivated = false;
        // When it was last made the active window: the later, the more in front on its outputs.
        quint64 activatedAt = 0;
    };
    void toplevelAdded(zwlr_foreign_toplevel_handle_v1* handle);
    void toplevelDone(Toplevel& toplevel);
    void toplevelClosed(Toplevel& toplevel);
    std::vector<Output>& outputs() { return m_outputs; }
    void forget(WaylandLayerSurface* surface);

private:
    explicit WaylandLayerShell(wl_display* display);
    void readEvents();
    void connectionLost();
    void addXdgOutput(Output& output);

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    wl_compositor* m_compositor = nullptr;
    wl_shm* m_shm = nullptr;
    zwlr_layer_shell_v1* m_layerShell = nullptr;
    quint32 m_layerShellVersion = 0;
    wp_presentation* m_presentation = nullptr;
    zxdg_output_manager_v1* m_xdgOutputManager = nullptr;
    wl_seat* m_seat = nullptr;
    wl_pointer* m_pointer = nullptr;
    WaylandLayerSurface* m_pointerSurface = nullptr;
    QPoint m_pointerLocal;
    clockid_t m_clock = CLOCK_MONOTONIC;
    std::vector<Output> m_outputs;
    std::vector<WaylandLayerSurface*> m_surfaces;
    QSocketNotifier* m_notifier = nullptr;
    bool m_lost = false;
    quint32 m_toplevelManagerName = 0;
    quint32 m_toplevelManagerVersion = 0;
    zwlr_foreign_toplevel_manager_v1* m_toplevelManager = nullptr;
    std::vector<std::unique_ptr<Toplevel>> m_toplevels;
    quint64 m_activations = 0;
    bool m_hasInputInhibitor = false;
    bool m_hasSessionLock = false;
    bool m_isKWin = false;
    bool m_hasScreencopy = false;
};

// A layer surface on the program's own connection.
class WaylandLayerSurface final : public LayerSurface {
    Q_OBJECT
public:
    WaylandLayerSurface(WaylandLayerShell& shell, Layer layer, const QString& role);
    ~WaylandLayerSurface() override;

    void setContents(const QImage& image) override;
    void setInputRegion(const QRegion& region) override;
    void prepare(const QRect& screenArea) override;
    void show(const QRect& screenArea, QPoint topLeft) override;
    void hide() override;
    bool isShown() const override { return m_shown; }
    QPoint position() const override { return m_placedPosition; }
    bool pointerCountsFromPress() const override { return m_shell.isWlroots(); }

    // Asks to hear of the next refresh that shows the surface (it is drawn again for it);
    // answered by refreshSeen(). False when it is not shown.
    bool askNextRefresh(bool presentationTimes);
    // The output it is on, or null.
    const WaylandLayerShell::Output* output() const;
    void connectionLost();

    // Wayland's C callbacks.
    void configured(quint32 serial);
    void closedByCompositor();
    void refreshPresented(quint64 sequence, qint64 timeUs, qint64 periodNs);
    void refreshMissed();
    void frameDone();
    void bufferReleased(wl_buffer* buffer);
    void placed();

signals:
    // A refresh that showed the surface: its counter where the compositor gives one (else 0), its
    // time on the shell's clock and the output's period (0 when unknown).
    void refreshSeen(quint64 sequence, qint64 timeUs, qint64 periodNs);
    // The compositor showed no refresh for what was asked.
    void refreshDropped();

private:
    void create(const WaylandLayerShell::Output* output);
    // The surface and its role go; its buffers stay for the next.
    void releaseSurface();
    void destroy();
    void sendState();
    bool waitUntilConfigured();
    wl_buffer* currentBuffer();
    void applyInputRegion();

    struct Buffer {
        wl_buffer* buffer = nullptr;
        bool busy = false;
        bool stale = false;
    };

    WaylandLayerShell& m_shell;
    Layer m_layer;
    QByteArray m_role;
    wl_surface* m_surface = nullptr;
    zwlr_layer_surface_v1* m_layerSurface = nullptr;
    wl_output* m_output = nullptr;
    QImage m_image;
    QRegion m_inputRegion;
    std::vector<Buffer> m_buffers;
    wl_buffer* m_buffer = nullptr;
    struct wp_presentation_feedback* m_feedback = nullptr;
    wl_callback* m_frame = nullptr;
    bool m_configured = false;
    bool m_shown = false;
    QPoint m_position;
    QPoint m_placedPosition;
    QPoint m_askedWhenPlacing;
    wl_callback* m_placing = nullptr;
    QPoint m_margins;
};
