// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <limits>

// Display times counted in refreshes of the screen: what is drawn and gone between two refreshes
// is never seen.
namespace FrameTiming {

// A display time this close below a half refresh rounds up too: a twentieth of a refresh, more
// than a period measured afresh at each start is off by (about a hundredth at 75 Hz), so that a
// tie counts the same at every start.
inline constexpr double TieBand = 0.05;

// Refreshes a display time lasts: max(1, round(displayMs / periodMs)), halves (within TieBand)
// rounded up.
int framesFor(int displayMs, double periodMs);

// The refresh period of a screen's reported rate; 60 Hz where the rate is missing or absurd.
double periodForRate(double hertz);

// A measured period is used only when it is plausible (between 250 Hz and 10 Hz).
bool plausiblePeriod(double periodMs);

// The last refresh at or before `timeUs`, counted from a known refresh (anchor) and the period.
quint64 refreshAt(quint64 anchorCount, qint64 anchorUs, double periodMs, qint64 timeUs);

// When a compositor drew, told by its frame callbacks. A callback is stamped with the milliseconds
// of the compositor's clock (their low 32 bits; the base is the compositor's own) and heard as
// late as the program was busy: a callback heard half a refresh late would count as two. Where
// the stamps are seen to be on the program's clock (never after a callback was heard, some heard
// within StampClockUs of them: a busy machine hears every one a few milliseconds late, and a
// clock of another base is seconds off), a callback heard late, by less than LateLimitUs, is dated
// by its stamp.
class FrameCallbackTimes {
public:
    static constexpr qint64 StampClockUs = 10'000;
    static constexpr qint64 LateLimitUs = 250'000;

    qint64 timeUs(quint32 stampMs, qint64 heardUs);

private:
    qint64 m_leastLateUs = std::numeric_limits<qint64>::max();
};

} // namespace FrameTiming
