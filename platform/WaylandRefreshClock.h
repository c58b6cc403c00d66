// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/RefreshClock.h"
#include "rules/RefreshCount.h"

#include <QPointer>
#include <QTimer>
#include <memory>
#include <set>

class WaylandLayerShell;
class WaylandLayerSurface;

// The compositor's refreshes, seen through a transparent pixel of the program's own in the overlay
// layer, drawn again for each refresh asked for: its presentation times where the compositor gives
// them, else its frame callbacks counted on the output's rate. The pixel is there only while asked
// and for a few seconds after, so between flashes nothing of the program is drawn.
class WaylandRefreshClock final : public RefreshClock {
public:
    // How long the pixel stays after the last answer.
    static constexpr int IdleMs = 5000;
    // An answer not come by then is taken as never coming: frame callbacks from then on.
    static constexpr int PatienceMs = 250;
    // A frame callback answered this soon after its request was no refresh.
    static constexpr qint64 AtOnceUs = 1000;

    explicit WaylandRefreshClock(WaylandLayerShell& shell);
    ~WaylandRefreshClock() override;

    void requestRefresh(quint64 count) override;
    qint64 nowUs() const override;
    // Presentation times come from the display's own refreshes; frame callbacks from whenever the
    // compositor drew.
    bool isSteady() const override { return m_presentationTimes; }
    bool answersAfterRefresh() const override { return true; }

private:
    void askSoon();
    void ask();
    void seen(quint64 sequence, qint64 timeUs, qint64 periodNs);
    void stalled();

    // Null once the connection has gone: its pixel is then freed already, and the time is the
    // steady clock's.
    QPointer<WaylandLayerShell> m_shell;
    std::unique_ptr<WaylandLayerSurface> m_pixel;
    std::multiset<quint64> m_wanted;
    bool m_presentationTimes;
    RefreshCount m_count;
    qint64 m_askedUs = 0;
    QTimer m_wake;
    QTimer m_idle;
    QTimer m_patience;
};
