// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/FlashGate.h"

#include <QString>
#include <functional>
#include <optional>

class MessageBar;
class MessageBarGroup;
class PauseState;
class Preferences;
class ScreenGuard;
class SentenceFeed;
class SettingsWindow;

// What each flash passes through: the settings window's keep-minimized rule, a pause on request,
// the screens the bars go to (locked, or a full-screen window in front when asked), and the
// choice of its sentence.
class FlashGuard final : public FlashGate {
public:
    FlashGuard(SettingsWindow& window, PauseState& pause, MessageBarGroup& bars, MessageBar& bar, SentenceFeed& feed,
        const Preferences& preferences);

    // Where a flash must not show; null: nowhere known.
    void setScreenGuard(ScreenGuard* guard) { m_guard = guard; }
    // With the pause while away asked for: whether the window system told the user's input at
    // the last flash's start; empty before one, or when not asked for.
    std::optional<bool> awayTold() const { return m_awayTold; }
    // Whether the desktop's do-not-disturb is on now; askAhead, at each due tick, asks what is not
    // watched.
    void setDoNotDisturb(std::function<bool()> isOn, std::function<void()> askAhead = {})
    {
        m_doNotDisturb = std::move(isOn);
        m_askDoNotDisturb = std::move(askAhead);
    }
    // Whether an application keeps the screen awake now: then the user counts as here.
    void setKeptAwake(std::function<bool()> isOn) { m_keptAwake = std::move(isOn); }
    // The sentence flashed where no list is used.
    void setStartSentence(const QString& sentence) { m_startSentence = sentence; }

    void dueTickBegins() override;
    bool decidePauseAtDueTick() override;
    void flashBegins() override;
    bool decidePauseAtShow() override;
    bool maySleepThroughDueTicks() const override;
    QDateTime pausedUntil() const override;
    bool pausedNow() const override;

private:
    SettingsWindow& m_window;
    PauseState& m_pause;
    MessageBarGroup& m_bars;
    MessageBar& m_bar;
    SentenceFeed& m_feed;
    const Preferences& m_preferences;
    ScreenGuard* m_guard = nullptr;
    std::function<bool()> m_doNotDisturb;
    std::function<void()> m_askDoNotDisturb;
    std::function<bool()> m_keptAwake;
    std::optional<bool> m_awayTold;
    QString m_startSentence;
};
