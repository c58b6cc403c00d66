// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <deque>

// Refreshes counted by their times alone, where a compositor's answers carry no counter (frame
// callbacks; KWin's presentation times): an answer while one is asked for is the next refresh,
// and over a pause the count goes on by the period. A wrong period miscounts every pause, and
// every flash paced after it, so the period is measured over a run of refreshes one after
// another, each close to a period after the last: a single interval is off by the rounding of the
// times (KWin's are whole milliseconds, so their median is 16 or 17 ms for 16.67) and by drawings
// between refreshes, and a run broken by a late answer is off by its lateness over its length.
class RefreshCount {
public:
    // Intervals one after another that make a run's period.
    static constexpr int MinRun = 8;
    // A run this long, about a second, is taken afresh where it disagrees with the period in use.
    static constexpr int FreshRun = 60;
    // An interval this far from the period (and a millisecond more, the stamps' rounding) does not
    // continue a run: a late answer, or one after it.
    static constexpr double RunTolerance = 0.1;
    // A run's period this far from the output's stated one is not the output's (a busy machine's
    // answers); a headless output's timer (62.3 Hz under a mode of 60) is within it.
    static constexpr double StatedTolerance = 0.05;

    // The output's stated period, in microseconds; 0 where it states none.
    void setStatedPeriodUs(double periodUs);
    // The refresh of an answer at timeUs; 0 when it is no refresh of its own (drawn again within
    // a refresh, for another client).
    quint64 count(qint64 timeUs);
    // A refresh whose count is known: counted above, or the compositor's own.
    void note(quint64 count, qint64 timeUs);
    // The period from the compositor's counter, which needs no run.
    void setPeriodUs(qint64 periodUs) { m_periodUs = periodUs; }

    bool known() const { return m_known; }
    quint64 lastCount() const { return m_lastCount; }
    qint64 lastUs() const { return m_lastUs; }
    // The period in use, in whole microseconds; 0 before any is known.
    qint64 periodUs() const { return m_periodUs; }

private:
    double periodForCounting() const;
    // A period measured over `span` refreshes.
    void takePeriod(double periodUs, qint64 span);
    static double intervalToleranceUs(double periodUs);
    bool plausibleRunPeriod(double periodUs) const;
    void measureInterval(qint64 intervalUs);

    bool m_known = false;
    quint64 m_lastCount = 0;
    qint64 m_lastUs = 0;
    qint64 m_periodUs = 0;
    double m_statedPeriodUs = 0;
    // The last answer a period after the one before it, and whether the latest counted was one.
    quint64 m_gridCount = 0;
    qint64 m_gridUs = 0;
    bool m_onGrid = false;
    int m_runLength = 0;
    qint64 m_runStartUs = 0;
    double m_runPeriodUs = 0;
    // Whether the measured period is not the stated one, as far as its span can tell.
    bool m_measuredDiffers = false;
    int m_runPeriodSpan = 0;
    std::deque<qint64> m_intervals;
};
