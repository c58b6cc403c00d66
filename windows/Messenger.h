#pragma once

#include "rules/ControlProtocol.h"
#include "rules/OptionsFile.h"
#include "rules/Pause.h"
#include "rules/Scheduler.h"
#include "rules/SentenceList.h"
#include "rules/Settings.h"
#include "rules/SettingsFile.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QMenu>
#include <QObject>
#include <QTimer>
#include <memory>

class Badge;
class Clock;
class MessageBar;
class MessageBarGroup;
class OptionsWindow;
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
    // Where the sentences file is when the options name none.
    void setDefaultSentencesPath(const QString& path) { m_defaultSentencesPath = path; }
    const Options& options() const { return m_options; }
    // Puts the options in force at once and writes them.
    void setOptions(const Options& options);
    QString sentencesPath() const;
    // The list as last read, with why it cannot be used if so.
    const SentenceList& sentenceList() const { return m_sentenceList; }
    MessageBarGroup& messageBars() { return *m_bars; }
    // Opens the options window (made on first use) and brings it to the front.
    void showOptionsWindow();
    OptionsWindow* optionsWindow() const { return m_optionsWindow.get(); }
    // Writes the list as edited in the options window; empty on success, else why not.
    QString saveSentences(const QString& text);

    void pauseFor(int minutes);
    void pauseForSeconds(qint64 seconds);
    void pauseUntilTomorrow();
    void resume();
    bool pauseOverFullScreen() const { return m_options.pauseOverFullScreen; }
    void setPauseOverFullScreen(bool on);
    PauseReason pauseReason() const { return m_pauseReason; }
    QDateTime pausedUntil() const { return m_requestedPause.until(); }
    // Pause for 15 minutes, 1 hour, until tomorrow, Resume, the full-screen option and Options:
    // for the badge's menu and the tray's.
    QList<QAction*> pauseActions() const { return m_pauseActions; }
    QString pauseText() const;
    MessengerStatus status() const;

signals:
    void runningChanged(bool running);
    void optionsChanged();
    void sentenceListChanged();
    void pauseChanged(PauseReason reason);
    // An option could not be read or saved.
    void problem(const QString& text);

private:
    void load();
    QDateTime now() const;
    PauseReason checkPause();
    PauseReason checkScreen();
    void setPauseReason(PauseReason reason);
    void buildPauseActions();
    void applyChanges();
    Badge& ensureBadge();
    void applyOptions();
    void watchSentences();
    void readSentences();
    void chooseSentence();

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
    std::unique_ptr<MessageBarGroup> m_bars;
    QString m_defaultSentencesPath;
    SentenceList m_sentenceList;
    SentenceOrder m_sentenceOrder;
    QString m_sentenceProblemSaid;
    QString m_startSentence;
    // Made only when a list is used: an idle watcher still takes memory.
    std::unique_ptr<QFileSystemWatcher> m_sentencesWatch;
    QString m_sentencesStamp;
    QString m_watchedSentences;
    QAction* m_optionsAction = nullptr;
    std::unique_ptr<OptionsWindow> m_optionsWindow;
};
