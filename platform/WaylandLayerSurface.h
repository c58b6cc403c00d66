// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LayerShell.h"
#include "WaylandShmBuffers.h"
#include "rules/FrameTiming.h"

#include <QByteArray>
#include <QPointer>
#include <vector>

class WaylandLayerShell;
class WaylandOutput;
struct wl_buffer;
struct wl_callback;
struct wl_output;
struct wl_surface;
struct wp_presentation_feedback;
struct zwlr_layer_surface_v1;

// A layer surface on the program's own connection; owns the surface, its role, its buffers and
// what it asked of the compositor.
class WaylandLayerSurface final : public LayerSurface {
    Q_OBJECT
public:
    WaylandLayerSurface(WaylandLayerShell& shell, Layer layer, const QString& role);
    ~WaylandLayerSurface() override;

    void setContents(const QImage& image) override;
    void setInputRegion(const QRegion& region) override;
    void prepare(const QRect& screenArea) override;
    bool show(const QRect& screenArea, QPoint topLeft) override;
    void hide() override;
    bool isShown() const override { return m_shown; }
    QPoint position() const override { return m_placedPosition; }
    bool pointerCountsFromPress() const override;
    QPoint pointerOrigin() const override;

    // Asks to hear of the next refresh that shows the surface (it is drawn again for it);
    // answered by refreshSeen(). False when it is not shown.
    bool askNextRefresh(bool presentationTimes);
    // The output it is on, or null.
    const WaylandOutput* output() const;
    bool owns(const wl_surface* surface) const { return surface && surface == m_surface; }

    // Everything made on the connection goes, before the connection does (a lost one too).
    void releaseAll();
    // The output is going: a surface on it goes first, to be made again on the next show.
    void outputGone(const wl_output* output);

signals:
    // A refresh that showed the surface: its counter where the compositor gives one (else 0), its
    // time on the shell's clock and the output's period (0 when unknown).
    void refreshSeen(quint64 sequence, qint64 timeUs, qint64 periodNs);
    // The compositor showed no refresh for what was asked.
    void refreshDropped();

private:
    struct Listeners;

    void configured(quint32 serial);
    void closedByCompositor();
    void refreshPresented(quint64 sequence, qint64 timeUs, qint64 periodNs);
    void refreshMissed();
    void frameDone(quint32 stampMs);
    void placed();

    void create(const WaylandOutput* output);
    // The surface and its role go; its buffers stay for the next.
    void releaseSurface();
    void dropRequests();
    void sendState();
    bool waitUntilConfigured();
    void applyInputRegion();
    void askPlacement();

    // Null once the connection has gone (it frees this one's objects first): a surface that
    // outlives it does nothing more.
    QPointer<WaylandLayerShell> m_shell;
    Layer m_layer;
    QByteArray m_role;
    wl_surface* m_surface = nullptr;
    zwlr_layer_surface_v1* m_layerSurface = nullptr;
    const wl_output* m_output = nullptr;
    QImage m_image;
    qint64 m_contentsKey = 0;
    QRegion m_inputRegion;
    WaylandShmBuffers m_buffers;
    struct wp_presentation_feedback* m_feedback = nullptr;
    wl_callback* m_frame = nullptr;
    FrameTiming::FrameCallbackTimes m_callbackTimes;
    bool m_configured = false;
    bool m_shown = false;
    QPoint m_position;
    QPoint m_placedPosition;
    QPoint m_askedWhenPlacing;
    wl_callback* m_placing = nullptr;
    QPoint m_margins;
};
