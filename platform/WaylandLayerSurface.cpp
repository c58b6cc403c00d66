// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandLayerSurface.h"

#include "WaylandLayerShell.h"
#include "WaylandOutput.h"
#include "WlrLayerShell.h"
#include "rules/Logging.h"

#include <algorithm>
#include <cstring>
#include <presentation-time-client.h>
#include <wayland-client.h>

struct WaylandLayerSurface::Listeners {
    static WaylandLayerSurface& of(void* data) { return *static_cast<WaylandLayerSurface*>(data); }

    static constexpr zwlr_layer_surface_v1_listener layerSurface = {
        [](void* data, zwlr_layer_surface_v1*, uint32_t serial, uint32_t, uint32_t) { of(data).configured(serial); },
        [](void* data, zwlr_layer_surface_v1*) { of(data).closedByCompositor(); },
    };

    static constexpr wp_presentation_feedback_listener feedback = {
        [](void*, struct wp_presentation_feedback*, wl_output*) {},
        [](void* data, struct wp_presentation_feedback*, uint32_t secHi, uint32_t secLo, uint32_t nsec,
            uint32_t refresh, uint32_t seqHi, uint32_t seqLo, uint32_t) {
            const qint64 seconds = static_cast<qint64>((static_cast<quint64>(secHi) << 32) | secLo);
            of(data).refreshPresented((static_cast<quint64>(seqHi) << 32) | seqLo, seconds * 1000000 + nsec / 1000,
                static_cast<qint64>(refresh));
        },
        [](void* data, struct wp_presentation_feedback*) { of(data).refreshMissed(); },
    };

    static constexpr wl_callback_listener frame = {
        [](void* data, wl_callback*, uint32_t stampMs) { of(data).frameDone(stampMs); },
    };

    static constexpr wl_callback_listener placed = {
        [](void* data, wl_callback*, uint32_t) { of(data).placed(); },
    };
};

WaylandLayerSurface::WaylandLayerSurface(WaylandLayerShell& shell, Layer layer, const QString& role)
    : m_shell(&shell)
    , m_layer(layer)
    , m_role(role.toUtf8())
{
    m_shell->adopt(this);
}

WaylandLayerSurface::~WaylandLayerSurface()
{
    releaseAll();
    // A connection that went first freed this one's objects before it went.
    if (!m_shell)
        return;
    m_shell->flush();
    m_shell->forget(this);
}

bool WaylandLayerSurface::pointerCountsFromPress() const
{
    return m_shell && m_shell->pointerCountsFromPress();
}

QPoint WaylandLayerSurface::pointerOrigin() const
{
    // Phoc moves a surface as it takes the commit and tells the pointer's place from there at
    // once; KWin tells it from the new place only for what it sends after it answered.
    return m_shell && m_shell->movesAtCommit() ? m_position : m_placedPosition;
}

void WaylandLayerSurface::releaseAll()
{
    // After a loss the requests are not sent, but the objects are freed all the same.
    releaseSurface();
    m_buffers.clear();
    // The next compositor's stamps may be of another clock.
    m_callbackTimes = {};
}

void WaylandLayerSurface::outputGone(const wl_output* output)
{
    if (m_output == output) {
        releaseSurface();
        m_output = nullptr;
    }
}

void WaylandLayerSurface::create(const WaylandOutput* output)
{
    releaseSurface();
    if (m_shell->lost())
        return;
    m_output = output ? output->proxy() : nullptr;
    m_surface = wl_compositor_create_surface(m_shell->compositor());
    m_layerSurface
        = zwlr_layer_shell_v1_get_layer_surface(m_shell->layerShell(), m_surface, output ? output->proxy() : nullptr,
            m_layer == Layer::Overlay ? ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY : ZWLR_LAYER_SHELL_V1_LAYER_TOP,
            m_role.constData());
    zwlr_layer_surface_v1_add_listener(m_layerSurface, &Listeners::layerSurface, this);
    applyInputRegion();
    sendState();
}

void WaylandLayerSurface::dropRequests()
{
    // What was asked of the surface as shown will not be answered.
    if (m_feedback)
        wp_presentation_feedback_destroy(m_feedback);
    if (m_frame)
        wl_callback_destroy(m_frame);
    m_feedback = nullptr;
    m_frame = nullptr;
}

void WaylandLayerSurface::releaseSurface()
{
    dropRequests();
    if (m_placing)
        wl_callback_destroy(m_placing);
    m_placing = nullptr;
    if (m_layerSurface)
        zwlr_layer_surface_v1_destroy(m_layerSurface);
    if (m_surface)
        wl_surface_destroy(m_surface);
    // The compositor holds no buffer of a surface that is gone.
    m_buffers.allReleased();
    m_layerSurface = nullptr;
    m_surface = nullptr;
    m_configured = m_shown = false;
}

void WaylandLayerSurface::sendState()
{
    // The surface's place on its output: anchored at the top left and moved by its margins, over
    // every panel's exclusive zone, never given the keyboard.
    const QSize size = m_image.isNull() ? QSize(1, 1) : m_image.deviceIndependentSize().toSize();
    zwlr_layer_surface_v1_set_size(
        m_layerSurface, static_cast<uint32_t>(size.width()), static_cast<uint32_t>(size.height()));
    zwlr_layer_surface_v1_set_anchor(
        m_layerSurface, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
    zwlr_layer_surface_v1_set_exclusive_zone(m_layerSurface, -1);
    zwlr_layer_surface_v1_set_margin(m_layerSurface, m_margins.y(), 0, 0, m_margins.x());
    zwlr_layer_surface_v1_set_keyboard_interactivity(m_layerSurface, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    m_configured = false;
    wl_surface_commit(m_surface);
    m_shell->flush();
}

void WaylandLayerSurface::configured(quint32 serial)
{
    zwlr_layer_surface_v1_ack_configure(m_layerSurface, serial);
    m_configured = true;
    // What was asked of a shown surface (its place, say) takes effect at the commit after the
    // answer: without one, a badge dropped after a drag could stay a step short of the pointer.
    if (m_shown) {
        wl_surface_commit(m_surface);
        m_shell->flush();
    }
}

void WaylandLayerSurface::closedByCompositor()
{
    // Its output went away, say: made again on the next show.
    releaseSurface();
}

bool WaylandLayerSurface::waitUntilConfigured()
{
    for (int i = 0; i < 3 && !m_configured && m_layerSurface; ++i)
        if (!m_shell->roundtrip())
            return false;
    return m_configured;
}

void WaylandLayerSurface::setContents(const QImage& image)
{
    // The same picture again (the bar's is drawn anew only when it changes): the buffers stay,
    // and no memory is filled and handed over at every flash.
    if (!m_image.isNull() && image.cacheKey() == m_contentsKey)
        return;
    m_contentsKey = image.cacheKey();
    const QSize oldSize = m_image.size();
    m_image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_buffers.makeStale();
    if (m_layerSurface && !m_shown && oldSize != m_image.size())
        sendState();
}

void WaylandLayerSurface::setInputRegion(const QRegion& region)
{
    m_inputRegion = region;
    if (m_surface) {
        applyInputRegion();
        if (m_shown)
            wl_surface_commit(m_surface);
        m_shell->flush();
    }
}

void WaylandLayerSurface::applyInputRegion()
{
    wl_region* region = wl_compositor_create_region(m_shell->compositor());
    for (const QRect& r : m_inputRegion)
        wl_region_add(region, r.x(), r.y(), r.width(), r.height());
    wl_surface_set_input_region(m_surface, region);
    wl_region_destroy(region);
}

void WaylandLayerSurface::askPlacement()
{
    m_askedWhenPlacing = m_position;
    m_placing = wl_display_sync(m_shell->display());
    wl_callback_add_listener(m_placing, &Listeners::placed, this);
}

void WaylandLayerSurface::placed()
{
    wl_callback_destroy(m_placing);
    m_placing = nullptr;
    m_placedPosition = m_askedWhenPlacing;
    if (m_position != m_placedPosition) {
        askPlacement();
        m_shell->flush();
    }
}

const WaylandOutput* WaylandLayerSurface::output() const
{
    return m_shell ? m_shell->outputOf(m_output) : nullptr;
}

void WaylandLayerSurface::prepare(const QRect& screenArea)
{
    if (!m_shell || m_shell->lost())
        return;
    const WaylandOutput* target = m_shell->outputFor(screenArea);
    if (!m_layerSurface || (target && target->proxy() != m_output))
        create(target);
}

bool WaylandLayerSurface::show(const QRect& screenArea, QPoint topLeft)
{
    if (!m_shell || m_shell->lost() || m_image.isNull())
        return false;
    // Made afresh for every flash: where lockers are overlays, which such a compositor stacks
    // newest below, the bar stays under a locker that came since the last; KWin draws a layer
    // surface mapped again only once it is new.
    if (m_layer == Layer::Overlay && m_shell->remakesOverlays())
        releaseSurface();
    prepare(screenArea);
    const WaylandOutput* target = m_shell->outputFor(screenArea);
    const QRect area = target ? target->logicalArea() : screenArea;
    m_position = topLeft;
    m_margins = topLeft - area.topLeft();
    if (!waitUntilConfigured()) {
        qCWarning(lcFlash) << "The compositor did not make a place for" << m_role << "on its output";
        return false;
    }
    wl_buffer* buffer = m_buffers.take(m_shell->shm(), m_image);
    if (!buffer) {
        qCWarning(lcFlash) << "No memory for the picture of" << m_role << ":" << std::strerror(errno);
        return false;
    }
    zwlr_layer_surface_v1_set_margin(m_layerSurface, m_margins.y(), 0, 0, m_margins.x());
    wl_surface_set_buffer_scale(m_surface, std::max(1, qRound(m_image.devicePixelRatio())));
    wl_surface_attach(m_surface, buffer, 0, 0);
    wl_surface_damage_buffer(m_surface, 0, 0, m_image.width(), m_image.height());
    wl_surface_commit(m_surface);
    qCDebug(lcFlash) << "shown" << m_role << m_position << m_shell->nowUs();
    m_shown = true;
    // Pointer events count from where the compositor has the surface: the new place once it
    // has answered, so that a drag does not feed on itself.
    if (m_position != m_placedPosition && !m_placing)
        askPlacement();
    m_shell->flush();
    return !m_shell->lost();
}

void WaylandLayerSurface::hide()
{
    if (!m_shown || !m_surface)
        return;
    m_shown = false;
    dropRequests();
    wl_surface_attach(m_surface, nullptr, 0, 0);
    wl_surface_commit(m_surface);
    qCDebug(lcFlash) << "hidden" << m_role << m_shell->nowUs();
    // Unmapped, it waits for the compositor to configure it afresh; asked now, so the next show
    // need not wait (unless that show makes it afresh anyway).
    if (m_layer == Layer::Overlay && m_shell->remakesOverlays())
        m_shell->flush();
    else
        sendState();
}

bool WaylandLayerSurface::askNextRefresh(bool presentationTimes)
{
    if (!m_shown || !m_surface)
        return false;
    if (m_feedback || m_frame)
        return true;
    // A pixel drawn again makes the compositor draw the next refresh.
    wl_surface_damage_buffer(m_surface, 0, 0, 1, 1);
    if (presentationTimes && m_shell->presentation()) {
        m_feedback = wp_presentation_feedback(m_shell->presentation(), m_surface);
        wp_presentation_feedback_add_listener(m_feedback, &Listeners::feedback, this);
    } else {
        m_frame = wl_surface_frame(m_surface);
        wl_callback_add_listener(m_frame, &Listeners::frame, this);
    }
    wl_surface_commit(m_surface);
    m_shell->flush();
    return true;
}

void WaylandLayerSurface::refreshPresented(quint64 sequence, qint64 timeUs, qint64 periodNs)
{
    // The compositor is done with the feedback after its event; the proxy is ours to free.
    dropRequests();
    if (m_shown)
        emit refreshSeen(sequence, timeUs, periodNs);
}

void WaylandLayerSurface::refreshMissed()
{
    dropRequests();
    emit refreshDropped();
}

void WaylandLayerSurface::frameDone(quint32 stampMs)
{
    const qint64 heardUs = m_shell->nowUs();
    dropRequests();
    const WaylandOutput* on = output();
    const qint64 periodNs = on && on->refreshMilliHz() > 0 ? 1000000000000LL / on->refreshMilliHz() : 0;
    emit refreshSeen(0, m_callbackTimes.timeUs(stampMs, heardUs), periodNs);
}
