// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

// What the scheduler asks of the messenger around a flash: first, whether a pause holds the due
// tick back; then, once the flash's refresh is known, whether the screen calls it off.
class FlashGate {
public:
    virtual ~FlashGate() = default;

    // First on every due tick that is not held, whether or not it then flashes.
    virtual void dueTickBegins() { }
    // Decides, and notes for the pause's state, whether a pause holds this due tick back (no
    // flash and no raise).
    virtual bool decidePauseAtDueTick() = 0;
    // The flash is about to start; chooses what it shows.
    virtual void flashBegins() { }
    // Decides, and notes, whether the screen calls the flash off (a locked screen, a full-screen
    // window).
    virtual bool decidePauseAtShow() = 0;

    // Whether due ticks that cannot flash may be slept through: nothing else would run at them.
    virtual bool maySleepThroughDueTicks() const { return false; }
    // Whether a pause holds flashes back now.
    virtual bool pausedNow() const { return false; }
    // Until when a pause holds every due tick back; invalid when none does.
    virtual QDateTime pausedUntil() const { return {}; }
};
