// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RefreshClock.h"

#include <QObject>
#include <optional>

// What the scheduler needs of the message bars.
class MessageDisplay : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void showMessage() = 0;
    virtual void hideMessage() = 0;
    // The reported refresh rate of the screen the message shows on, in hertz; 0 when unknown.
    virtual double refreshRate() const { return 0; }
    // The refresh clock's answer to a question asked right behind the last drawing, where the
    // display can give one: it tells which refresh the drawing came after even when the program
    // hears of the drawing only after the next.
    virtual std::optional<RefreshStamp> drawingStamp() const { return std::nullopt; }

signals:
    // The shown message is really drawn on screen, so the display time counts from what the
    // user can see.
    void drawn();
    // The message could not be shown at all: the flash ends at once, and counts as not shown.
    void notShown();
};
