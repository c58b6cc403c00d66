// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <memory>
#include <optional>

class RefreshClock;

// A surface of the compositor's layer shell: placed by the program above the windows, never given
// the keyboard. Coordinates are those of the desktop that Qt's screens report.
class LayerSurface : public QObject {
    Q_OBJECT
public:
    enum class Layer { Top, Overlay };

    using QObject::QObject;

    // What it shows, in logical pixels times the image's device pixel ratio; transparent pixels
    // show what is below.
    virtual void setContents(const QImage& image) = 0;
    // Where clicks land, in the surface's logical pixels; empty: every click passes through.
    virtual void setInputRegion(const QRegion& region) = 0;
    // Makes it ready on the output that shows `screenArea`, so that a show need not wait.
    virtual void prepare(const QRect& screenArea) = 0;
    // Shows it with its top left corner at `topLeft`, on the output that shows `screenArea`; false
    // when it could not be (the compositor made no place for it, no memory for its picture).
    virtual bool show(const QRect& screenArea, QPoint topLeft) = 0;
    virtual void hide() = 0;
    virtual bool isShown() const = 0;
    // Where it is shown now, in the desktop's coordinates.
    virtual QPoint position() const = 0;
    // Whether, while a button is held, the compositor gives the pointer's place from where the
    // surface was at the press rather than from where it has been moved since (wlroots
    // compositors hold the press's origin through the button's grab; KWin does not).
    virtual bool pointerCountsFromPress() const { return false; }
    // Where the pointer's place counts from otherwise: where the compositor has the surface now.
    virtual QPoint pointerOrigin() const { return position(); }

signals:
    // The pointer on the surface, at a place in the surface's logical pixels.
    void pointerPressed(Qt::MouseButton button, QPoint local);
    void pointerReleased(Qt::MouseButton button, QPoint local);
    void pointerMoved(QPoint local);
};

// The compositor's layer shell on a connection of the program's own.
class LayerShell : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual std::unique_ptr<LayerSurface> createSurface(LayerSurface::Layer layer, const QString& role) = 0;
    // The compositor's own refresh clock: its presentation times where it gives them, else its
    // frame callbacks.
    virtual std::unique_ptr<RefreshClock> createRefreshClock() = 0;
    // The scale of the output that shows `screenArea` of the desktop: what is shown there is drawn
    // at that many pixels to a logical one.
    virtual int scaleAt(const QRect& screenArea) const = 0;
    // Whether a full-screen window is in front on the output that shows `screenArea`, as the
    // compositor tells of its windows (every one, native or not); empty where it does not.
    virtual std::optional<bool> fullScreenInFront(const QRect& screenArea) = 0;
    // Whether the user has given no input for idleMs or more, as the compositor tells (it starts
    // counting when first asked, and again when asked with another time); empty where it does not.
    virtual std::optional<bool> userAway(qint64 idleMs)
    {
        Q_UNUSED(idleMs);
        return std::nullopt;
    }
    // The screen the user is at, as far as the compositor tells (it gives a client the pointer
    // only over its own surfaces); empty where it tells nothing.
    virtual std::optional<QRect> pointerScreen() { return std::nullopt; }
    // One line for the logs and the status: what the compositor offers.
    virtual QString description() const = 0;

signals:
    // An output's scale changed, or an output went: what is shown is drawn again at its own.
    void scalesChanged();
    // The compositor closed the connection: its surfaces show nothing any more, and the shell is
    // only to be let go (never from within this signal).
    void disconnected();
};

namespace WindowSystem {

// The compositor's layer shell, or null where the session is not Wayland, the compositor has
// none, or the program was built without the Wayland path.
std::unique_ptr<LayerShell> openLayerShell();

} // namespace WindowSystem
