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
    m_pacer.setShowCheck([this] { return !m_gate || !m_gate->decidePauseAtShow(); });
    // A precise timer keeps the 910 ms phase; the ticks are counted from a monotonic clock, so
    // the due ticks do not drift however long the program sleeps.
    m_dueTimer.setObjectName(QStringLiteral("dueTimer"));
    m_dueTimer.setTimerType(Qt::PreciseTimer);
    m_dueTimer.setSingleShot(true);
    connect(&m_dueTimer, &QTimer::timeout, this, &Scheduler::woke);
    m_monotonic.start();
}

int Scheduler::ticksPerDue() const
{
    return std::max(1, m_settings.intervalSeconds + 1);
}

void Scheduler::start()
{
    // The first flash is counted in a period the refresh clock has confirmed, not the screen's word.
    m_pacer.measurePeriod();
    m_started = true;
    m_lastTickMs = m_monotonic.elapsed();
    aim();
}

void Scheduler::stop()
{
    if (!m_started)
        return;
    countElapsedTicks((m_monotonic.elapsed() - m_lastTickMs) / TickMs);
    m_started = false;
    m_dueTimer.stop();
    // Once stopped nothing flashes: a flash being readied goes; one on the screen runs its time.
    if (m_pacer.callOff())
        qCDebug(lcFlash) << "flash called off: stopped";
}

void Scheduler::setTickCount(qint16 count)
{
    m_tickCount = count;
    if (m_started) {
        m_lastTickMs = m_monotonic.elapsed();
        aim();
    }
}

void Scheduler::replan()
{
    if (!m_started)
        return;
    // A pause that has just begun holds back a flash not yet on the screen as well.
    if (m_gate && m_gate->pausedNow() && m_pacer.callOff())
        qCDebug(lcFlash) << "flash called off: paused";
    // Due ticks among them were slept through: they could only have passed without effect.
    countElapsedTicks((m_monotonic.elapsed() - m_lastTickMs) / TickMs);
    aim();
}

bool Scheduler::countElapsedTicks(qint64 ticks)
{
    bool due = false;
    for (qint64 i = 0; i < ticks; ++i)
        due = ScheduleRules::countTick(m_tickCount, m_settings.intervalSeconds);
    m_lastTickMs += ticks * TickMs;
    return due;
}

void Scheduler::aim()
{
    const int period = ticksPerDue();
    qint64 ticks = std::max(1, period - m_tickCount);
    // Due ticks that could neither flash nor run anything are slept through: to the end of a
    // pause, or to the next whole hour while the hours or days forbid flashes.
    if (m_gate && m_gate->maySleepThroughDueTicks()) {
        const QDateTime now(m_wallClock.today(), m_wallClock.timeOfDay());
        QDateTime quietEnd = m_gate->pausedUntil();
        if (!quietEnd.isValid() && !rulesAllowNow())
            quietEnd = QDateTime(now.date(), QTime(now.time().hour(), 0)).addSecs(3600);
        const qint64 quietMs = quietEnd.isValid() ? std::min(now.msecsTo(quietEnd), MaxQuietMs) : 0;
        const qint64 wakeAfter = m_monotonic.elapsed() - m_lastTickMs + quietMs;
        while (ticks * TickMs < wakeAfter)
            ticks += period;
    }
    m_plannedTicks = ticks;
    m_dueTimer.start(static_cast<int>(std::max<qint64>(0, m_lastTickMs + ticks * TickMs - m_monotonic.elapsed())));
}

void Scheduler::woke()
{
    const bool due = countElapsedTicks(m_plannedTicks);
    aim();
    if (due && !m_held)
        dueTick();
}

void Scheduler::setDisplay(MessageDisplay* display)
{
    if (m_display)
        disconnect(m_display, nullptr, this, nullptr);
    m_display = display;
    m_pacer.setDisplay(display);
    if (m_display) {
        connect(m_display, &MessageDisplay::drawn, &m_pacer, &FlashPacer::drawn);
        connect(m_display, &MessageDisplay::notShown, &m_pacer, &FlashPacer::hideNow);
    }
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
    if (!m_started || m_held || !ScheduleRules::timingUsable(m_settings) || !rulesAllowNow())
        return std::nullopt;
    // The tick that takes the count past the interval is due; ticks since the last one counted
    // are on the way to it.
    const qint64 sinceMs = m_monotonic.elapsed() - m_lastTickMs;
    const qint64 passed = sinceMs / TickMs;
    const qint64 ticks = std::max<qint64>(1, ticksPerDue() - m_tickCount - passed);
    return std::max<qint64>(0, (passed + ticks) * TickMs - sinceMs);
}
