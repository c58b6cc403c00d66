// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPoint>
#include <QWidget>

class QLabel;

// The small round START/STOP badge: a click toggles, a double-click on its face opens the
// settings, a left-button drag moves it.
class Badge final : public QWidget {
    Q_OBJECT
public:
    explicit Badge(QWidget* parent = nullptr);

    // The badge's outline, from the window's outer top-left corner.
    static QRegion outline();
    // The face's picture, drawn at 1x and 2x.
    static QIcon picture();
    // The strip at the top of the outline that holds the caption.
    static QRect tab();

    void setRunningLook(bool running);
    // While running but paused, the caption turns amber and the badge says why and until when
    // ("paused until 14:30"); empty: not paused.
    void setPausedLook(const QString& pauseText);

signals:
    void clicked();
    void faceDoubleClicked();
    // The right button, for the pause menu.
    void menuRequested(const QPoint& globalPosition);
    // Its look or place changed, for a display that shows it elsewhere.
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    // Moved in by the least distance where it is not whole on a screen.
    void keepOnScreens();

private:
    void placeCaption();
    void showFace();
    void colourCaption();
    void describe();
    bool onFace(QPoint pos) const;
    void beginPress(const QMouseEvent* event, bool secondOfPair);

    QLabel* m_caption;
    QLabel* m_face;
    QPoint m_pressGlobal;
    QPoint m_pressOffset;
    bool m_running = false;
    QString m_pauseText;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_secondPress = false;
};
