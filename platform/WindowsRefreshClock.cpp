// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowsRefreshClock.h"

#include <algorithm>
#include <dwmapi.h>
#include <windows.h>

namespace {

// After the blank foretold, so that the compositor tells it as the last one.
constexpr qint64 WakeAfterUs = 1000;

} // namespace

std::unique_ptr<WindowsRefreshClock> WindowsRefreshClock::open()
{
    std::unique_ptr<WindowsRefreshClock> clock(new WindowsRefreshClock());
    if (clock->m_frequency <= 0 || !clock->sample())
        return nullptr;
    return clock;
}

WindowsRefreshClock::WindowsRefreshClock()
{
    LARGE_INTEGER frequency;
    if (QueryPerformanceFrequency(&frequency))
        m_frequency = frequency.QuadPart;
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WindowsRefreshClock::wake);
}

bool WindowsRefreshClock::sample()
{
    DWM_TIMING_INFO info = {};
    info.cbSize = sizeof info;
    // The whole desktop's timing: a window's own is refused since Windows 8.1.
    if (FAILED(DwmGetCompositionTimingInfo(nullptr, &info)))
        return false;
    const auto toUs = [this](ULONGLONG qpc) {
        return static_cast<qint64>(qpc / static_cast<ULONGLONG>(m_frequency)) * 1000000
            + static_cast<qint64>(qpc % static_cast<ULONGLONG>(m_frequency)) * 1000000 / m_frequency;
    };
    double periodUs = static_cast<double>(info.qpcRefreshPeriod) * 1e6 / static_cast<double>(m_frequency);
    if (periodUs <= 0 && info.rateRefresh.uiNumerator > 0)
        periodUs = 1e6 * info.rateRefresh.uiDenominator / info.rateRefresh.uiNumerator;
    return m_blanks.update(info.cRefresh, toUs(info.qpcVBlank), periodUs);
}

qint64 WindowsRefreshClock::nowUs() const
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<qint64>(now.QuadPart / m_frequency) * 1000000
        + (now.QuadPart % m_frequency) * 1000000 / m_frequency;
}

void WindowsRefreshClock::requestRefresh(quint64 count)
{
    // One request at a time, as the pacer asks them; a new one replaces the last.
    m_wanted = count;
    m_asked = true;
    // Answered from the event loop, never from within the request.
    m_timer.start(0);
}

void WindowsRefreshClock::wake()
{
    if (!m_asked)
        return;
    if (!sample()) {
        // The compositor stopped telling: no answer, and the pacer's patience takes over.
        m_asked = false;
        return;
    }
    if (m_blanks.lastCount() >= m_wanted) {
        m_asked = false;
        emit refreshed(m_blanks.lastCount(), m_blanks.lastUs());
        return;
    }
    const qint64 aheadUs = m_blanks.timeOf(m_wanted) + WakeAfterUs - nowUs();
    m_timer.start(static_cast<int>(std::max<qint64>(1, (aheadUs + 999) / 1000)));
}
