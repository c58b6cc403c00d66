#include "OnTop.h"

#include <QWidget>

void SetTopMost(QWidget* window, bool onTop)
{
    // Changing window flags re-creates the native window, so only when they really change.
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        const bool visible = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (visible)
            window->show();
    }
    // An unmanaged window gets no help from the window manager: restack it ourselves, so a window
    // raised since the last show does not cover it.
    if (onTop)
        window->raise();
}
