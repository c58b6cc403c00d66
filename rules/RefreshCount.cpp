// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RefreshCount.h"

#include <algorithm>
#include <cmath>
#include <vector>

void RefreshCount::setStatedPeriodUs(double periodUs)
{
    m_statedPeriodUs = periodUs;
    if (m_periodUs == 0 && periodUs > 0)
        m_periodUs = std::llround(periodUs);
}

double RefreshCount::periodForCounting() const
{
    // The output's stated period unless a run measured another, beyond what the run's own
    // uncertainty allows (a headless output's timer); else a run's; else the intervals' median.
    if (m_statedPeriodUs > 0 && !m_runDiffers)
        return m_statedPeriodUs;
    return m_runPeriodUs > 0 ? m_runPeriodUs : double(m_periodUs);
}

double RefreshCount::intervalToleranceUs(double periodUs)
{
    // The stamps' rounding to whole milliseconds, and a little lateness.
    return RunTolerance * periodUs + 1000.0;
}

bool RefreshCount::plausibleRunPeriod(double periodUs) const
{
    return m_statedPeriodUs <= 0 || std::abs(periodUs - m_statedPeriodUs) <= StatedTolerance * m_statedPeriodUs;
}

quint64 RefreshCount::count(qint64 timeUs)
{
    if (!m_known)
        return 1;
    if (m_periodUs <= 0) {
        measureInterval(timeUs - m_lastUs);
        return m_lastCount + 1;
    }
    const double period = periodForCounting();
    const double frames = double(timeUs - m_lastUs) / period;
    if (frames < 0.75)
        return 0;
    if (frames >= 1.5) {
        m_runLength = 0;
        // Over a pause, from the last answer on the refreshes' times: one answered late (a busy
        // machine) would shift the count by its lateness.
        const double fromGrid = double(timeUs - m_gridUs) / period;
        return m_gridCount + static_cast<quint64>(std::max<qint64>(1, std::llround(fromGrid)));
    }
    measureInterval(timeUs - m_lastUs);
    if (std::abs(double(timeUs - m_lastUs) - period) > intervalToleranceUs(period)) {
        m_runLength = 0;
        return m_lastCount + 1;
    }
    m_onGrid = true;
    if (m_runLength++ == 0)
        m_runStartUs = m_lastUs;
    // A longer run tells the period better; one of about a second is taken afresh.
    if (m_runLength >= MinRun && (m_runLength >= m_runPeriodSpan || m_runLength >= FreshRun)) {
        const double runPeriod = double(timeUs - m_runStartUs) / double(m_runLength);
        if (plausibleRunPeriod(runPeriod)) {
            m_runPeriodUs = runPeriod;
            m_runPeriodSpan = m_runLength;
            // Each end of the run may be off by the tolerance of an interval.
            m_runDiffers = m_statedPeriodUs > 0
                && std::abs(runPeriod - m_statedPeriodUs) > 2 * intervalToleranceUs(runPeriod) / m_runLength;
            m_periodUs = std::llround(periodForCounting());
        }
    }
    return m_lastCount + 1;
}

void RefreshCount::note(quint64 count, qint64 timeUs)
{
    // The first answer, and each a period after the one before, is on the refreshes' times.
    if (!m_known || m_onGrid || count < m_gridCount) {
        m_gridCount = count;
        m_gridUs = timeUs;
    }
    m_onGrid = false;
    m_known = true;
    m_lastCount = count;
    m_lastUs = timeUs;
}

void RefreshCount::measureInterval(qint64 intervalUs)
{
    // Until a run or the output tells it: the median of the last intervals, blind to a refresh
    // drawn twice or answered late.
    m_intervals.push_back(intervalUs);
    if (m_intervals.size() > 31)
        m_intervals.pop_front();
    if (m_runPeriodUs > 0 || m_statedPeriodUs > 0)
        return;
    std::vector<qint64> sorted(m_intervals.begin(), m_intervals.end());
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    m_periodUs = sorted[sorted.size() / 2];
}
