#pragma once

#include "rules/Scheduler.h"
#include "rules/Settings.h"
#include "rules/SettingsFile.h"

#include <QObject>
#include <memory>

class Badge;
class Clock;
class MessageBar;
class RandomSource;
class RefreshClock;
class SettingsWindow;
struct ChoiceTables;

// Starts and stops the messenger and owns what runs while it is started: the scheduler, the
// message bar and the badge. It is handed the settings window and asks it for the choices.
class Messenger final : public QObject {
    Q_OBJECT
public:
    static constexpr int LaunchMs = 2400;

    // A start from the settings window plays the launch messages; one from the badge or the
    // tray starts at once.
    enum class Start { WithLaunchMessages, AtOnce };

    // refreshClock: where the display's refreshes are counted; null for timers only.
    Messenger(SettingsWindow& window, const ChoiceTables& tables, const Clock& clock, RandomSource& random,
        RefreshClock* refreshClock, QString settingsPath);
    ~Messenger() override;

    // Prepares everything before the settings window first shows, loading the settings file.
    void startUp();
    void toggle(Start start);
    void playLaunchMessages();

    // Copies the settings window's choices into force; false when they were incomplete.
    bool apply();
    SettingsFile::Result save();

    bool isRunning() const { return m_running; }
    bool isFirstRun() const { return m_firstRun; }
    const AppliedSettings& settings() const { return m_settings; }
    const QString& settingsPath() const { return m_settingsPath; }
    QString saveFailureText(const SettingsFile::Result& result) const;

    Scheduler& scheduler() { return m_scheduler; }
    MessageBar& messageBar() { return *m_bar; }
    // Created by the first toggle; null before.
    Badge* badge() const { return m_badge.get(); }

signals:
    void runningChanged(bool running);

private:
    void load();
    void applyChanges();
    Badge& ensureBadge();

    SettingsWindow& m_window;
    const Clock& m_clock;
    RandomSource& m_random;
    QString m_settingsPath;
    AppliedSettings m_settings;
    Scheduler m_scheduler;
    std::unique_ptr<MessageBar> m_bar;
    std::unique_ptr<Badge> m_badge;
    bool m_running = false;
    bool m_firstRun = false;
};
