#include "Scheduler.h"

#include "Clock.h"
#include "MessageDisplay.h"
#include "ScheduleRules.h"
#include "Settings.h"

Scheduler::Scheduler(const AppliedSettings& settings, const ChoiceTables& tables, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_tables(tables)
    , m_clock(clock)
{
    // Coarse timers round 910 ms to 900 ms and drift; precise ones keep the period.
    m_tickTimer.setObjectName(QStringLiteral("tickTimer"));
    m_tickTimer.setTimerType(Qt::PreciseTimer);
    m_tickTimer.setInterval(TickMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &Scheduler::tick);
}

void Scheduler::setDisplay(MessageDisplay* display)
{
    if (m_display)
        m_display->onDrawn = nullptr;
    m_display = display;
    m_pacer.setDisplay(display);
    if (m_display)
        m_display->onDrawn = [this] { m_pacer.drawn(); };
}

void Scheduler::tick()
{
    if (ScheduleRules::countTick(m_tickCount, m_settings.intervalSeconds) && !m_held)
        dueTick();
}

void Scheduler::dueTick()
{
    if (m_dueTickHook)
        m_dueTickHook();

    if (!ScheduleRules::timingUsable(m_settings))
        return;
    if (m_pauseCheck && m_pauseCheck() != PauseReason::None)
        return;
    if (!ScheduleRules::timeOfDayAllows(m_settings, m_tables, m_clock.timeOfDay()))
        return;
    if (!ScheduleRules::nextDayAllows(m_settings, m_startDate, m_clock.today()))
        return;
    if (!Weekdays::allows(m_days, m_clock.today()))
        return;

    if (m_beforeFlash)
        m_beforeFlash();
    m_pacer.flash(m_settings.displayTimeMs);
}

std::optional<qint64> Scheduler::msecsToNextFlash() const
{
    if (!m_tickTimer.isActive() || m_held || !ScheduleRules::timingUsable(m_settings)
        || !ScheduleRules::timeOfDayAllows(m_settings, m_tables, m_clock.timeOfDay())
        || !ScheduleRules::nextDayAllows(m_settings, m_startDate, m_clock.today())
        || !Weekdays::allows(m_days, m_clock.today()))
        return std::nullopt;
    // The tick that takes the count past the interval is due.
    const qint64 ticks = std::max<qint64>(1, qint64(m_settings.intervalSeconds) + 1 - m_tickCount);
    return std::max(0, m_tickTimer.remainingTime()) + (ticks - 1) * TickMs;
}
