// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FlashPacer.h"
#include "Pause.h"
#include "Weekdays.h"

#include <QDate>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>

class Clock;
class FlashGate;
class MessageDisplay;
class RefreshClock;
struct AppliedSettings;
struct ChoiceTables;

// Decides when the message flashes: ticks 910 ms apart while running, and a flash on every due
// tick that the time-of-day and next-day rules allow. The flash itself is paced in refreshes.
// Ticks that are not due change nothing but the count, so the program sleeps from one due tick to
// the next and counts the ticks between when it wakes; due ticks that could only pass without
// effect (a pause, outside the hours, with nothing to run at them) are slept through too.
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

    void start();
    // The ticks since the last one counted are counted; a partial tick is dropped, as a stopped
    // timer's would be.
    void stop();
    bool isStarted() const { return m_started; }
    // Something that decides what the due ticks do has changed (the interval, a pause, the days,
    // the keep-minimized box): the wake-up is aimed anew.
    void replan();

    // The next-day rule counts from this date.
    void setStartDate(const QDate& date) { m_startDate = date; }
    QDate startDate() const { return m_startDate; }

    // While held (the font dialog is open) due ticks pass without a flash.
    void setHeld(bool held) { m_held = held; }
    bool isHeld() const { return m_held; }

    qint16 tickCount() const { return m_tickCount; }
    void setTickCount(qint16 count);

    void tick();
    void dueTick();

    // Until the next due tick, when it may flash by the hour and next-day rules as they stand
    // now; empty when stopped, held or outside the hours.
    std::optional<qint64> msecsToNextFlash() const;

    // The one timer: aimed at the next due tick that matters.
    QTimer& dueTimer() { return m_dueTimer; }
    FlashPacer& pacer() { return m_pacer; }
    // The longest a sleep through idle due ticks lasts: the wall clock may jump (a suspend, a
    // change of time) while the program sleeps on the monotonic one.
    static constexpr qint64 MaxQuietMs = 5 * 60 * 1000;

private:
    // The hours, the next-day rule and the days, as they stand now.
    bool rulesAllowNow() const;
    int ticksPerDue() const;
    // Counts the whole ticks since the last one counted; true when the last of them was due.
    bool countElapsedTicks(qint64 ticks);
    void aim();
    void woke();

    const AppliedSettings& m_settings;
    const ChoiceTables& m_tables;
    const Clock& m_wallClock;
    MessageDisplay* m_display = nullptr;
    FlashGate* m_gate = nullptr;
    Weekdays::Mask m_days = Weekdays::Every;
    QTimer m_dueTimer;
    QElapsedTimer m_monotonic;
    qint64 m_lastTickMs = 0;
    qint64 m_plannedTicks = 0;
    bool m_started = false;
    FlashPacer m_pacer;
    QDate m_startDate;
    qint16 m_tickCount = 0;
    bool m_held = false;
};
