// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlashGuard.h"

#include "MessageBar.h"
#include "MessageBarGroup.h"
#include "Preferences.h"
#include "SettingsWindow.h"
#include "platform/ScreenGuard.h"
#include "rules/Logging.h"
#include "rules/PauseState.h"
#include "rules/SentenceFeed.h"

FlashGuard::FlashGuard(SettingsWindow& window, PauseState& pause, MessageBarGroup& bars, MessageBar& bar,
    SentenceFeed& feed, const Preferences& preferences)
    : m_window(window)
    , m_pause(pause)
    , m_bars(bars)
    , m_bar(bar)
    , m_feed(feed)
    , m_preferences(preferences)
{ }

void FlashGuard::dueTickBegins()
{
    m_window.minimizeIfKeptMinimized();
}

bool FlashGuard::decidePauseAtDueTick()
{
    if (m_pause.noteDueTick() != PauseReason::None)
        return true;
    // The screen is looked at only when the flash is about to show; what that needs is asked
    // now, so that its answers are in by then.
    if (m_guard)
        m_guard->askAhead();
    if (m_askDoNotDisturb && m_preferences.options().pauseDoNotDisturb)
        m_askDoNotDisturb();
    return false;
}

void FlashGuard::flashBegins()
{
    const QString sentence = m_feed.next(m_startSentence);
    if (sentence != m_bar.text())
        m_bar.setText(sentence);
}

bool FlashGuard::decidePauseAtShow()
{
    PauseReason reason = PauseReason::None;
    if (m_guard) {
        // The screens the bars go to, not only the primary one.
        for (const QRect& area : m_bars.screenAreasForFlash()) {
            if (m_guard->screenLocked(area)) {
                reason = PauseReason::Locked;
                break;
            }
            if (m_preferences.options().pauseOverFullScreen && m_guard->fullScreenInFront(area))
                reason = PauseReason::FullScreen;
        }
    }
    const Options& options = m_preferences.options();
    if (reason == PauseReason::None && options.pauseDoNotDisturb && m_doNotDisturb && m_doNotDisturb())
        reason = PauseReason::DoNotDisturb;
    // A video that gives no input is not an empty chair: the user counts as here, and whether it
    // pauses the flashes is a choice of its own.
    const bool keptAwake = m_keptAwake && m_keptAwake();
    if (reason == PauseReason::None && keptAwake && options.pauseKeptAwake)
        reason = PauseReason::KeptAwake;
    // Away: no input for the chosen time, as far as the window system tells (after the screen's
    // look, which reads its answer).
    m_awayTold.reset();
    if (options.idleMinutes > 0 && m_guard && reason == PauseReason::None && !keptAwake) {
        const std::optional<bool> away = m_guard->userAway(options.idleMinutes * 60000LL);
        m_awayTold = away.has_value();
        if (away.value_or(false))
            reason = PauseReason::Away;
    }
    if (reason != PauseReason::None)
        qCDebug(lcFlash) << "flash called off:" << pauseReasonName(reason);
    m_pause.noteScreen(reason);
    return reason != PauseReason::None;
}

bool FlashGuard::maySleepThroughDueTicks() const
{
    // The keep-minimized rule runs at every due tick, flash or not.
    return !m_window.keepMinimized();
}

QDateTime FlashGuard::pausedUntil() const
{
    return m_pause.isPausedOnRequest() ? m_pause.until() : QDateTime();
}

bool FlashGuard::pausedNow() const
{
    return m_pause.isPausedOnRequest();
}
