/*
 * Turns ticks of Timer1 into flashes: a due tick that passes the rules arms Timer2 and shows the
 * display, and Timer2 hides it again. The display reports through onOnScreen when the bar is
 * visible, which restarts Timer2 so the display time counts from there.
 */
#include "Scheduler.h"

#include "Clock.h"
#include "MessageDisplay.h"
#include "MessengerCore.h"
#include "ScheduleRules.h"

Scheduler::Scheduler(MessengerCore& core, QObject* parent)
    : QObject(parent)
    , m_core(core)
{
    // Coarse timers round 910 ms to 900 ms and drift; precise ones keep the period.
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(TickMs);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setTimerType(Qt::PreciseTimer);
    Timer2.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &Scheduler::OnTick);
    connect(&Timer2, &QTimer::timeout, this, &Scheduler::OnHideTimer);
}

void Scheduler::SetDisplay(MessageDisplay* display)
{
    // The old display is still written to here, so it must outlive this call.
    if (m_display)
        m_display->onOnScreen = nullptr;
    m_display = display;
    if (m_display)
        m_display->onOnScreen = [this] { MessageOnScreen(); };
}

void Scheduler::OnTick()
{
    // The count comes first, so it resets even while the font dialog is open: that flash is
    // skipped, not postponed.
    if (ScheduleRules::CountTick(m_core.state.TickCount, m_core.applied.DelaySeconds) && !m_core.state.FontDialogOpen)
        CheckAndShowMessage();
}

void Scheduler::CheckAndShowMessage()
{
    // Runs before the checks, so settings it changes already count for this tick.
    if (DueTickHook)
        DueTickHook();

    const AppliedSettings& a = m_core.applied;
    if (!ScheduleRules::TimingUsable(a))
        return;
    if (!ScheduleRules::TimeOfDayAllows(a, m_core.tables, m_core.clock.TimeOfDay()))
        return;
    if (!ScheduleRules::NextDayAllows(a, m_core.state.StartDate, m_core.clock.Today()))
        return;

    // Armed before the show as a safety net; re-armed once the bar is on screen.
    Timer2.setInterval(a.DurationMs);
    Timer2.start();
    if (m_display)
        m_display->ShowMessageWindow();
}

void Scheduler::MessageOnScreen()
{
    // If the hide timer has already fired, a late report must not start it again.
    if (Timer2.isActive())
        Timer2.start();
}

void Scheduler::OnHideTimer()
{
    if (m_display)
        m_display->HideMessageWindow();
    Timer2.stop();
}
