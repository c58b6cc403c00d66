// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayerBadge.h"

#include "Badge.h"
#include "platform/LayerShell.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>

LayerBadge::LayerBadge(LayerShell& shell, Badge& badge)
    : m_shell(shell)
    , m_badge(badge)
    , m_surface(shell.createSurface(LayerSurface::Layer::Top, QStringLiteral("tavrinel-badge")))
{
    m_surface->setInputRegion(Badge::outline());
    connect(m_surface.get(), &LayerSurface::pointerPressed, this, &LayerBadge::pressed);
    connect(m_surface.get(), &LayerSurface::pointerReleased, this, &LayerBadge::released);
    connect(m_surface.get(), &LayerSurface::pointerMoved, this, &LayerBadge::moved);
    // The widget is never shown; what changes its look or place is drawn again.
    connect(&m_badge, &Badge::changed, this, &LayerBadge::redraw);
    connect(&m_shell, &LayerShell::scalesChanged, this, &LayerBadge::redraw);
    redraw();
}

LayerBadge::~LayerBadge() = default;

bool LayerBadge::isShown() const
{
    return m_surface->isShown();
}

QPoint LayerBadge::position() const
{
    return m_surface->position();
}

void LayerBadge::redraw()
{
    // Outside its outline the badge is transparent, as the X11 badge's shape leaves it out; drawn
    // at the scale of its output.
    const qreal ratio = m_shell.scaleAt(screenArea());
    QImage image(m_badge.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // render() puts the region's corner at the offset given.
    const QRegion outline = Badge::outline();
    m_badge.render(&image, outline.boundingRect().topLeft(), outline);
    m_surface->setContents(image);
    if (m_surface->isShown())
        show();
}

QRect LayerBadge::screenArea() const
{
    const QScreen* screen = QGuiApplication::screenAt(m_badge.geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

void LayerBadge::show()
{
    m_surface->show(screenArea(), m_badge.pos());
}

void LayerBadge::send(int type, Qt::MouseButton button, QPoint local)
{
    // Counted from where the compositor counts it: on some, from the press's place all through a
    // drag, however far the badge has moved since (else the badge runs away from the pointer).
    // The release of the last button still counts from the press.
    const bool fromPress = (m_buttons | button) != Qt::NoButton && m_surface->pointerCountsFromPress();
    const QPoint global = (fromPress ? m_pressOrigin : m_surface->pointerOrigin()) + local;
    QMouseEvent event(static_cast<QEvent::Type>(type), local, global, button, m_buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_badge, &event);
}

void LayerBadge::pressed(Qt::MouseButton button, QPoint local)
{
    if (m_buttons == Qt::NoButton)
        m_pressOrigin = m_surface->position();
    m_buttons |= button;
    // A second press soon and near enough on the desktop is a double-click, as Qt would make of
    // it (a click just after a drag, at the same place on the badge, is not).
    const QPoint global = m_surface->position() + local;
    const bool second = button == Qt::LeftButton && m_sinceLastPress.isValid()
        && m_sinceLastPress.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval()
        && (global - m_lastPressAt).manhattanLength() <= QGuiApplication::styleHints()->mouseDoubleClickDistance();
    send(second ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, button, local);
    if (button == Qt::LeftButton) {
        if (second)
            m_sinceLastPress.invalidate();
        else
            m_sinceLastPress.start();
        m_lastPressAt = global;
    }
    if (button == Qt::RightButton) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, local, m_surface->position() + local);
        QCoreApplication::sendEvent(&m_badge, &menu);
    }
}

void LayerBadge::released(Qt::MouseButton button, QPoint local)
{
    m_buttons &= ~button;
    send(QEvent::MouseButtonRelease, button, local);
}

void LayerBadge::moved(QPoint local)
{
    // Moved away from a press, as in a drag, the next press pairs with nothing.
    const bool fromPress = m_buttons != Qt::NoButton && m_surface->pointerCountsFromPress();
    const QPoint global = (fromPress ? m_pressOrigin : m_surface->pointerOrigin()) + local;
    if ((global - m_lastPressAt).manhattanLength() > QGuiApplication::styleHints()->mouseDoubleClickDistance())
        m_sinceLastPress.invalidate();
    // While dragged the badge moves under the pointer: the place is the surface's as last shown.
    send(QEvent::MouseMove, Qt::NoButton, local);
}
