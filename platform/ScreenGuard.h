#pragma once

#include <QObject>
#include <QRect>

// Where the message must not show: a locked or blanked screen, and, when asked, a full-screen
// window in front. Asked on a due tick; `screen` is the bar's screen in device pixels.
class ScreenGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool screenLocked(const QRect& screen) = 0;
    virtual bool fullScreenInFront(const QRect& screen) = 0;
};
