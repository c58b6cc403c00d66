// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayerBarDisplay.h"

#include "MessageBar.h"
#include "MessageBarGroup.h"
#include "platform/LayerShell.h"
#include "rules/Placement.h"
#include "rules/Settings.h"

#include <QGuiApplication>
#include <QScreen>

LayerBarDisplay::LayerBarDisplay(
    LayerShell& shell, MessageBarGroup& bars, MessageBar& bar, const AppliedSettings& settings, RandomSource& random)
    : m_shell(shell)
    , m_bars(bars)
    , m_bar(bar)
    , m_settings(settings)
    , m_random(random)
{
    connect(&m_shell, &LayerShell::scalesChanged, this, &LayerBarDisplay::redrawShown);
    // Made ready at once, so the first flash does not wait for the compositor to configure it.
    addSurface();
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        m_surfaces.back()->setContents(look(m_shell.scaleAt(primary->geometry())));
        m_surfaces.back()->prepare(primary->geometry());
    }
}

void LayerBarDisplay::addSurface()
{
    m_surfaces.push_back(m_shell.createSurface(LayerSurface::Layer::Overlay, QStringLiteral("tavrinel-message")));
    m_surfaces.back()->setInputRegion({});
}

LayerBarDisplay::~LayerBarDisplay() = default;

const QImage& LayerBarDisplay::look(qreal pixelRatio)
{
    // Drawn by the bar itself, so both paths show the same pixels; again only when they change.
    if (m_look.isNull() || m_look.devicePixelRatio() != pixelRatio || m_look.size() != m_bar.size() * pixelRatio
        || m_lookText != m_bar.text() || m_lookFont != m_bar.messageFont() || m_lookColor != m_bar.messageColor()) {
        m_look = QImage(m_bar.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        m_look.setDevicePixelRatio(pixelRatio);
        m_look.fill(Qt::white);
        m_bar.render(&m_look);
        m_lookText = m_bar.text();
        m_lookFont = m_bar.messageFont();
        m_lookColor = m_bar.messageColor();
    }
    return m_look;
}

void LayerBarDisplay::showMessage()
{
    const QList<QRect> areas = m_bars.screenGeometriesForFlash();
    while (m_surfaces.size() > static_cast<size_t>(areas.size()))
        m_surfaces.pop_back();
    while (m_surfaces.size() < static_cast<size_t>(areas.size())) {
        addSurface();
    }
    // One look for every screen: sized for the narrowest.
    QSize narrowest;
    for (const QRect& area : areas)
        if (narrowest.isEmpty() || area.width() < narrowest.width())
            narrowest = area.size();
    if (!narrowest.isEmpty())
        m_bar.fitTo(narrowest);
    bool shown = false;
    m_shownAreas = areas;
    for (qsizetype i = 0; i < areas.size(); ++i) {
        LayerSurface& surface = *m_surfaces[static_cast<size_t>(i)];
        const QRect& area = areas[i];
        // Drawn at the output's scale, so the compositor need not enlarge it.
        surface.setContents(look(m_shell.scaleAt(area)));
        shown |= surface.show(
            area, area.topLeft() + messagePosition(m_settings.positionIndex, area.size(), m_bar.size(), m_random));
    }
    if (!shown) {
        emit notShown();
        return;
    }
    m_bar.noteShown();
    // Committed just after a refresh, as its hide will be a whole number of refreshes later: both
    // reach the screen with the same delay, whatever the compositor's.
    emit drawn();
}

void LayerBarDisplay::redrawShown()
{
    for (qsizetype i = 0; i < m_shownAreas.size() && i < qsizetype(m_surfaces.size()); ++i) {
        LayerSurface& surface = *m_surfaces[static_cast<size_t>(i)];
        if (!surface.isShown())
            continue;
        surface.setContents(look(m_shell.scaleAt(m_shownAreas[i])));
        surface.show(m_shownAreas[i], surface.position());
    }
}

void LayerBarDisplay::hideMessage()
{
    for (const std::unique_ptr<LayerSurface>& surface : m_surfaces)
        surface->hide();
}

double LayerBarDisplay::refreshRate() const
{
    return m_bars.refreshRate();
}
