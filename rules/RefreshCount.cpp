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
    // The output's stated period unless a run measured another beyond the run's own uncertainty
    // (a headless output's timer at 62.3 Hz under a mode of 60): a short run of whole-millisecond
    // stamps is off by more than a good stated period; else a run's; else the intervals' median.
    if (m_statedPeriodUs > 0 && !m_measuredDiffers)
        return m_statedPeriodUs;
    return m_runPeriodUs > 0 ? m_runPeriodUs : double(m_periodUs);
}

void RefreshCount::takePeriod(double periodUs, qint64 span)
{
    m_runPeriodUs = periodUs;
    m_runPeriodSpan = static_cast<int>(span);
    // Each end may be off by the stamps' millisecond and a little lateness.
    m_measuredDiffers
        = m_statedPeriodUs > 0 && std::abs(periodUs - m_statedPeriodUs) > 2 * (1000.0 + 0.02 * periodUs) / double(span);
    m_periodUs = std::llround(periodForCounting());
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
    // A longer run tells the period better; one of about a second that disagrees beyond its own
    // uncertainty (the rate changed) is taken afresh.
    if (m_runLength >= MinRun) {
        const double runPeriod = double(timeUs - m_runStartUs) / double(m_runLength);
        const bool longer = m_runLength >= m_runPeriodSpan;
        const bool moved = m_runLength >= FreshRun
            && std::abs(runPeriod - m_runPeriodUs) > 2 * intervalToleranceUs(runPeriod) / m_runLength;
        if ((longer || moved) && plausibleRunPeriod(runPeriod))
            takePeriod(runPeriod, m_runLength);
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
