// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameTiming.h"

#include <algorithm>
#include <cmath>

namespace FrameTiming {

int framesFor(int displayMs, double periodMs)
{
    if (periodMs <= 0)
        return 1;
    // A near-tie goes up: a period measured a hair longer must not turn 22.5 refreshes into 22
    // one time and 23 the next.
    return std::max(1, static_cast<int>(std::floor(displayMs / periodMs + 0.5 + TieBand)));
}

double periodForRate(double hertz)
{
    const double period = hertz > 0 ? 1000.0 / hertz : 0;
    return plausiblePeriod(period) ? period : 1000.0 / 60;
}

bool plausiblePeriod(double periodMs)
{
    return periodMs >= 4.0 && periodMs <= 100.0;
}

quint64 refreshAt(quint64 anchorCount, qint64 anchorUs, double periodMs, qint64 timeUs)
{
    if (timeUs <= anchorUs || periodMs <= 0)
        return anchorCount;
    return anchorCount + static_cast<quint64>(std::floor((timeUs - anchorUs) / (periodMs * 1000.0)));
}

qint64 FrameCallbackTimes::timeUs(quint32 stampMs, qint64 heardUs)
{
    // The stamp's missing high bits are those of the nearest time to when it was heard.
    constexpr qint64 wrap = qint64(1) << 32;
    const qint64 heardMs = heardUs / 1000;
    qint64 ms = (heardMs & ~(wrap - 1)) | stampMs;
    if (ms > heardMs + wrap / 2)
        ms -= wrap;
    else if (ms < heardMs - wrap / 2)
        ms += wrap;
    const qint64 stampUs = ms * 1000;
    const qint64 lateUs = heardUs - stampUs;
    m_leastLateUs = std::min(m_leastLateUs, lateUs);
    if (m_leastLateUs < 0 || m_leastLateUs > StampClockUs || lateUs > LateLimitUs)
        return heardUs;
    // The drawing came within the stamp's millisecond.
    return std::min(heardUs, stampUs + 999);
}

} // namespace FrameTiming
