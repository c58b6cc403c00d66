// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scheduler.h"

#include "Clock.h"
#include "FlashGate.h"
#include "Logging.h"
#include "MessageDisplay.h"
#include "ScheduleRules.h"
#include "Settings.h"

Scheduler::Scheduler(const AppliedSettings& settings, const ChoiceTables& tables, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_tables(tables)
    , m_wallClock(clock)
{
    m_pacer.setShowCheck([this] { return !m_gate || !m_gate->decidePauseAtShow(); },
        [this] {
            if (m_gate)
                m_gate->showComing();
        });
    // Coarse timers round 910 ms to 900 ms and drift; precise ones keep the period.
    m_tickTimer.setObjectName(QStringLiteral("tickTimer"));
    m_tickTimer.setTimerType(Qt::PreciseTimer);
    m_tickTimer.setInterval(TickMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &Scheduler::tick);
}

void Scheduler::setDisplay(MessageDisplay* display)
{
    if (m_display)
        disconnect(m_display, nullptr, this, nullptr);
    m_display = display;
    m_pacer.setDisplay(display);
    if (m_display)
        connect(m_display, &MessageDisplay::drawn, &m_pacer, &FlashPacer::drawn);
}

void Scheduler::tick()
{
    if (ScheduleRules::countTick(m_tickCount, m_settings.intervalSeconds) && !m_held)
        dueTick();
}

bool Scheduler::rulesAllowNow() const
{
    const QDate today = m_wallClock.today();
    return ScheduleRules::timeOfDayAllows(m_settings, m_tables, m_wallClock.timeOfDay())
        && ScheduleRules::nextDayAllows(m_settings, m_startDate, today) && Weekdays::allows(m_days, today);
}

void Scheduler::dueTick()
{
    if (m_gate)
        m_gate->dueTickBegins();
    if (!ScheduleRules::timingUsable(m_settings))
        return;
    if (m_gate && m_gate->decidePauseAtDueTick())
        return;
    if (!rulesAllowNow()) {
        qCDebug(lcFlash) << "due tick outside the hours or days";
        return;
    }
    if (m_gate)
        m_gate->flashBegins();
    m_pacer.flash(m_settings.displayTimeMs);
}

std::optional<qint64> Scheduler::msecsToNextFlash() const
{
    if (!m_tickTimer.isActive() || m_held || !ScheduleRules::timingUsable(m_settings) || !rulesAllowNow())
        return std::nullopt;
    // The tick that takes the count past the interval is due.
    const qint64 ticks = std::max<qint64>(1, qint64(m_settings.intervalSeconds) + 1 - m_tickCount);
    return std::max(0, m_tickTimer.remainingTime()) + (ticks - 1) * TickMs;
}
