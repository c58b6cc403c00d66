// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <memory>

class Badge;
class LayerShell;
class LayerSurface;

// The badge as a surface of the compositor's layer shell, above the windows and never given the
// keyboard: it shows the badge widget's look and place, and hands the pointer to it, so clicks,
// double-clicks, drags and the menu behave as on X11. Clicks outside its outline pass through.
class LayerBadge final : public QObject {
public:
    LayerBadge(LayerShell& shell, Badge& badge);
    ~LayerBadge() override;

    void show();
    bool isShown() const;
    // Where it is, in the desktop's coordinates.
    QPoint position() const;

private:
    void redraw();
    // The area of the screen the badge is on, as Qt has it.
    QRect screenArea() const;
    void pressed(Qt::MouseButton button, QPoint local);
    void released(Qt::MouseButton button, QPoint local);
    void moved(QPoint local);
    void send(int type, Qt::MouseButton button, QPoint local);

    LayerShell& m_shell;
    Badge& m_badge;
    std::unique_ptr<LayerSurface> m_surface;
    Qt::MouseButtons m_buttons;
    QElapsedTimer m_sinceLastPress;
    // Where the last left press was, on the desktop.
    QPoint m_lastPressAt;
    // Where the surface was when the first button held went down.
    QPoint m_pressOrigin;
};
