#pragma once

#include "rules/ControlProtocol.h"
#include "rules/OptionsFile.h"
#include "rules/Pause.h"
#include "rules/Scheduler.h"
#include "rules/Settings.h"
#include "rules/SettingsFile.h"

#include <QDateTime>
#include <QMenu>
#include <QObject>
#include <QTimer>
#include <memory>

class Badge;
class Clock;
class MessageBar;
class RandomSource;
class QAction;
class RefreshClock;
class ScreenGuard;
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
    // False when the messenger cannot start (no sentence, unusable timing): the reason goes to
    // *problem when asked for, else into a message box.
    bool start(Start start, QString* problem = nullptr);
    void stop();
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

    // Where a flash must not show (a locked screen, a full-screen window); null: nowhere known.
    void setScreenGuard(ScreenGuard* guard) { m_guard = guard; }
    // The options file, read now and written whenever an option changes.
    void setOptionsPath(const QString& path);

    void pauseFor(int minutes);
    void pauseForSeconds(qint64 seconds);
    void pauseUntilTomorrow();
    void resume();
    bool pauseOverFullScreen() const { return m_options.pauseOverFullScreen; }
    void setPauseOverFullScreen(bool on);
    PauseReason pauseReason() const { return m_pauseReason; }
    QDateTime pausedUntil() const { return m_requestedPause.until(); }
    // Pause for 15 minutes, 1 hour, until tomorrow, Resume, and the full-screen option: for the
    // badge's menu and the tray's.
    QList<QAction*> pauseActions() const { return m_pauseActions; }
    QString pauseText() const;
    MessengerStatus status() const;

signals:
    void runningChanged(bool running);
    void pauseChanged(PauseReason reason);
    // An option could not be read or saved.
    void problem(const QString& text);

private:
    void load();
    QDateTime now() const;
    PauseReason checkPause();
    void setPauseReason(PauseReason reason);
    void buildPauseActions();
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
    ScreenGuard* m_guard = nullptr;
    QString m_optionsPath;
    Options m_options;
    RequestedPause m_requestedPause;
    PauseReason m_pauseReason = PauseReason::None;
    QDateTime m_announcedPauseEnd;
    QTimer m_pauseEnd;
    QList<QAction*> m_pauseActions;
    QAction* m_resumeAction = nullptr;
    QAction* m_fullScreenAction = nullptr;
    std::unique_ptr<QMenu> m_badgeMenu;
};
