// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FlashGuard.h"
#include "PauseMenu.h"
#include "Preferences.h"
#include "rules/MessengerControl.h"
#include "rules/PauseState.h"
#include "rules/Scheduler.h"
#include "rules/SentenceFeed.h"
#include "rules/Settings.h"

#include <QMenu>
#include <memory>

class Badge;
class Clock;
class MessageBar;
class LayerBadge;
class LayerBarDisplay;
class LayerShell;
class MessageBarGroup;
class RandomSource;
class RefreshClock;
class ScreenGuard;
class SeenRecord;
class SettingsWindow;
struct ChoiceTables;

// Starts and stops the messenger, keeps the settings file and shows the badge. It holds the parts
// that run while it is started (the scheduler and the bars, the pause, the sentences, the
// options) and is handed the settings window, which it asks for the choices.
class Messenger final : public MessengerControl {
    Q_OBJECT
public:
    // A start from the settings window plays the launch messages; one from the badge or the
    // tray starts at once.
    enum class Start { WithLaunchMessages, AtOnce };

    // refreshClock: where the display's refreshes are counted; null for timers only.
    Messenger(SettingsWindow& window, const ChoiceTables& tables, const Clock& clock, RandomSource& random,
        RefreshClock* refreshClock, QString settingsPath, QString defaultSentencesPath);
    ~Messenger() override;

    // Shows the bar and the badge through the compositor's layer shell from now on, or through
    // X11 where `shell` is null, with the refreshes counted on `refreshClock`; a flash under way
    // ends, a badge that was shown shows on the new path. Both must outlive their use here.
    void setDisplayPath(LayerShell* shell, RefreshClock* refreshClock);
    // Lets go of the layer shell's surfaces and of the refresh clock, showing nothing new.
    void releaseDisplayPath();
    bool usesLayerShell() const { return m_layerShell != nullptr; }
    LayerBadge* layerBadge() const { return m_layerBadge.get(); }

    // Where the start-up reads the settings from, when not from the file it writes (one kept
    // for every user, read and never changed).
    void setSettingsSource(const QString& path) { m_settingsSource = path; }
    // Prepares everything before the settings window first shows, loading the settings file.
    void startUp();
    // From the windows: a start that cannot be made is said in the settings window.
    void toggle(Start start);
    Result start(Start start);

    // Copies the settings window's choices into force; fails when they were incomplete.
    Result apply();
    Result save();

    bool isRunning() const override { return m_running; }
    Result startNow() override { return start(Start::AtOnce); }
    void stop() override;
    void pauseFor(qint64 seconds) override { m_pause.pauseFor(seconds); }
    void resume() override { m_pause.resume(); }
    MessengerStatus status() const override;
    // The program's name on the session bus, as the status tells it.
    void setBusName(const QString& state) { m_busName = state; }

    const AppliedSettings& settings() const { return m_settings; }
    // The defaults were taken at start-up and no start has applied the controls since.
    bool isFirstRun() const { return m_firstRun; }
    // Plays the launch messages in the settings window; no tick comes meanwhile.
    void playLaunchMessages();
    Scheduler& scheduler() { return m_scheduler; }
    MessageBar& messageBar() { return *m_bar; }
    MessageBarGroup& messageBars() { return *m_bars; }
    PauseState& pause() { return m_pause; }
    // The pause in the user's language, for the badge and the tray; empty when not paused.
    QString pauseDescription() const;
    PauseMenu& pauseMenu() { return m_pauseMenu; }
    Preferences& preferences() { return m_preferences; }
    SentenceFeed& sentences() { return m_sentences; }
    // Where a flash must not show (a locked screen, a full-screen window); null: nowhere known.
    void setScreenGuard(ScreenGuard* guard) { m_guard.setScreenGuard(guard); }
    void setKeptAwake(std::function<bool()> isOn) { m_guard.setKeptAwake(std::move(isOn)); }
    void setDoNotDisturb(std::function<bool()> isOn, std::function<void()> askAhead = {})
    {
        m_guard.setDoNotDisturb(std::move(isOn), std::move(askAhead));
    }
    // Where each flash seen is counted; null: nowhere.
    void setSeenRecord(SeenRecord* record);
    // Made by the first start or stop; null before.
    Badge* badge() const { return m_badge.get(); }

signals:
    void runningChanged(bool running);

private:
    // False when the file could not be read at all.
    bool load();
    const QString& settingsSource() const { return m_settingsSource.isEmpty() ? m_settingsPath : m_settingsSource; }
    void applyChanges();
    void applyOptions(const Options& options);
    void showPause();
    void showBadge();
    Badge& ensureBadge();

    SettingsWindow& m_window;
    const Clock& m_clock;
    RandomSource& m_random;
    QString m_settingsPath;
    QString m_settingsSource;
    AppliedSettings m_settings;
    Scheduler m_scheduler;
    std::unique_ptr<MessageBar> m_bar;
    std::unique_ptr<MessageBarGroup> m_bars;
    std::unique_ptr<LayerBarDisplay> m_layerBars;
    LayerShell* m_layerShell = nullptr;
    PauseState m_pause;
    SentenceFeed m_sentences;
    Preferences m_preferences;
    PauseMenu m_pauseMenu;
    FlashGuard m_guard;
    std::unique_ptr<Badge> m_badge;
    std::unique_ptr<LayerBadge> m_layerBadge;
    std::unique_ptr<QMenu> m_badgeMenu;
    SeenRecord* m_seen = nullptr;
    bool m_flashOnScreen = false;
    QString m_busName;
    bool m_running = false;
    // Once shown, the badge stays, whatever path shows it.
    bool m_badgeSeen = false;
    bool m_firstRun = false;
    bool m_launching = false;
};
