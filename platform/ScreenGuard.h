// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <optional>

// Where the message must not show: a locked or blanked screen, and, when asked, a full-screen
// window in front. Asked when a flash is about to show; `screen` is the bar's screen in device pixels.
class ScreenGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // A due tick asks ahead and the flash's start reads the answers, which are in by then: the
    // program does not sleep on the display for them. It may be left out.
    virtual void askAhead() { }
    virtual bool screenLocked(const QRect& screen) = 0;
    virtual bool fullScreenInFront(const QRect& screen) = 0;
    // Whether the user has given no input (keys, pointer) for idleMs or more, as far as the
    // window system tells; empty where it does not. Read at a flash's start, after screenLocked.
    virtual std::optional<bool> userAway(qint64 idleMs)
    {
        Q_UNUSED(idleMs);
        return std::nullopt;
    }
};
