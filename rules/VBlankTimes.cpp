// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VBlankTimes.h"

#include "FrameTiming.h"

#include <cmath>

bool VBlankTimes::update(quint64 count, qint64 vblankUs, double periodUs)
{
    if (!FrameTiming::plausiblePeriod(periodUs / 1000.0) || vblankUs <= 0)
        return false;
    // Unnumbered blanks: their number is their time in periods.
    const quint64 raw
        = count != 0 ? count : static_cast<quint64>(std::llround(static_cast<double>(vblankUs) / periodUs));
    if (m_known && raw < m_lastRaw) {
        // Numbered afresh: counted on from the last refresh by the time between.
        const auto since = static_cast<quint64>(
            std::max<qint64>(1, std::llround(static_cast<double>(vblankUs - m_lastUs) / periodUs)));
        m_offset = m_lastCount + since - raw;
    } else if (!m_known) {
        m_offset = 0;
    }
    m_known = true;
    m_lastRaw = raw;
    m_lastCount = raw + m_offset;
    m_lastUs = vblankUs;
    m_periodUs = periodUs;
    return true;
}

qint64 VBlankTimes::timeOf(quint64 count) const
{
    const double refreshes
        = count >= m_lastCount ? static_cast<double>(count - m_lastCount) : -static_cast<double>(m_lastCount - count);
    return m_lastUs + std::llround(refreshes * m_periodUs);
}
