// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScreenGuard.h"

// Windows' own word on where the message must not show: a locked session or one switched away
// from (the terminal services' state), a full-screen game or presentation in front (the shell's
// notification state), and the time since the user's last input. Each asked when a flash is
// about to show: nothing runs between flashes.
class WindowsScreenGuard final : public ScreenGuard {
    Q_OBJECT
public:
    using ScreenGuard::ScreenGuard;
    bool screenLocked(const QRect& screen) override;
    bool fullScreenInFront(const QRect& screen) override;
    std::optional<bool> userAway(qint64 idleMs) override;
};
