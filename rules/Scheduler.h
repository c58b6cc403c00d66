// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FlashPacer.h"
#include "Pause.h"
#include "Weekdays.h"

#include <QDate>
#include <QObject>
#include <QTimer>
#include <optional>

class Clock;
class FlashGate;
class MessageDisplay;
class RefreshClock;
struct AppliedSettings;
struct ChoiceTables;

// Decides when the message flashes: a tick every 910 ms while running, and a flash on every due
// tick that the time-of-day and next-day rules allow. The flash itself is paced in refreshes.
class Scheduler : public QObject {
    Q_OBJECT
public:
    static constexpr int TickMs = 910;

    Scheduler(
        const AppliedSettings& settings, const ChoiceTables& tables, const Clock& clock, QObject* parent = nullptr);

    void setDisplay(MessageDisplay* display);
    // Where the display's refreshes can be counted; null for timers only.
    void setRefreshClock(RefreshClock* clock) { m_pacer.setRefreshClock(clock); }
    // Asked around every flash; null: nothing holds flashes back.
    void setGate(FlashGate* gate) { m_gate = gate; }
    // The days of the week that flash, beside the hours and the next-day rule.
    void setDays(Weekdays::Mask days) { m_days = days; }

    void start() { m_tickTimer.start(); }
    void stop() { m_tickTimer.stop(); }

    // The next-day rule counts from this date.
    void setStartDate(const QDate& date) { m_startDate = date; }
    QDate startDate() const { return m_startDate; }

    // While held (the font dialog is open) due ticks pass without a flash.
    void setHeld(bool held) { m_held = held; }
    bool isHeld() const { return m_held; }

    qint16 tickCount() const { return m_tickCount; }
    void setTickCount(qint16 count) { m_tickCount = count; }

    void tick();
    void dueTick();

    // Until the next due tick, when it may flash by the hour and next-day rules as they stand
    // now; empty when stopped, held or outside the hours.
    std::optional<qint64> msecsToNextFlash() const;

    QTimer& tickTimer() { return m_tickTimer; }
    bool isStarted() const { return m_tickTimer.isActive(); }
    FlashPacer& pacer() { return m_pacer; }

private:
    // The hours, the next-day rule and the days, as they stand now.
    bool rulesAllowNow() const;

    const AppliedSettings& m_settings;
    const ChoiceTables& m_tables;
    const Clock& m_wallClock;
    MessageDisplay* m_display = nullptr;
    FlashGate* m_gate = nullptr;
    Weekdays::Mask m_days = Weekdays::Every;
    QTimer m_tickTimer;
    FlashPacer m_pacer;
    QDate m_startDate;
    qint16 m_tickCount = 0;
    bool m_held = false;
};
