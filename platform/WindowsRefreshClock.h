// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/RefreshClock.h"
#include "rules/VBlankTimes.h"

#include <QTimer>
#include <memory>

// The display's refreshes as the desktop window manager times them (DwmGetCompositionTimingInfo):
// a request wakes just after the blank foretold for it, and is answered with the blank the
// compositor then tells.
class WindowsRefreshClock final : public RefreshClock {
public:
    // Null where the compositor tells no refresh timing.
    static std::unique_ptr<WindowsRefreshClock> open();

    void requestRefresh(quint64 count) override;
    qint64 nowUs() const override;

private:
    WindowsRefreshClock();
    bool sample();
    void wake();

    VBlankTimes m_blanks;
    qint64 m_frequency = 0;
    quint64 m_wanted = 0;
    bool m_asked = false;
    QTimer m_timer;
};
