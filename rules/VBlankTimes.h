// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The display's refreshes as a compositor's timing snapshots tell them: the time and number of the
// last vertical blank, and the period between blanks. A compositor that does not number its
// blanks (Wine's answers 0) has them numbered by their time; a snapshot's count that goes back
// (another display, a compositor started again) starts the numbering afresh from the last one.
class VBlankTimes {
public:
    // A snapshot; false (and nothing kept) when it tells no refreshes: no period, or no blank yet.
    bool update(quint64 count, qint64 vblankUs, double periodUs);
    bool known() const { return m_known; }
    quint64 lastCount() const { return m_lastCount; }
    qint64 lastUs() const { return m_lastUs; }
    double periodUs() const { return m_periodUs; }
    // When refresh `count` comes, as the last snapshot foretells it.
    qint64 timeOf(quint64 count) const;

private:
    bool m_known = false;
    quint64 m_offset = 0;
    quint64 m_lastRaw = 0;
    quint64 m_lastCount = 0;
    qint64 m_lastUs = 0;
    double m_periodUs = 0;
};
