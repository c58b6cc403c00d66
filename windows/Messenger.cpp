// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messenger.h"

#include "Badge.h"
#include "LayerBadge.h"
#include "LayerBarDisplay.h"
#include "MessageBar.h"
#include "MessageBarGroup.h"
#include "OptionsWindow.h"
#include "SettingsWindow.h"
#include "platform/LayerShell.h"
#include "platform/WindowSystem.h"
#include "rules/Clock.h"
#include "rules/Logging.h"
#include "rules/RandomSource.h"
#include "rules/ScheduleRules.h"
#include "rules/SeenRecord.h"
#include "rules/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>

Messenger::Messenger(SettingsWindow& window, const ChoiceTables& tables, const Clock& clock, RandomSource& random,
    RefreshClock* refreshClock, QString settingsPath, QString defaultSentencesPath)
    : m_window(window)
    , m_clock(clock)
    , m_random(random)
    , m_settingsPath(std::move(settingsPath))
    , m_scheduler(m_settings, tables, clock, this)
    , m_bar(std::make_unique<MessageBar>(m_settings, random))
    , m_bars(std::make_unique<MessageBarGroup>(*m_bar, m_settings, random))
    , m_pause(clock)
    , m_sentences(random, std::move(defaultSentencesPath))
    , m_preferences(m_sentences)
    , m_pauseMenu(m_pause)
    , m_guard(window, m_pause, *m_bars, *m_bar, m_sentences, m_preferences)
{
    m_scheduler.setDisplay(m_bars.get());
    m_scheduler.setRefreshClock(refreshClock);
    m_scheduler.setGate(&m_guard);
    m_preferences.setPauseActions(m_pauseMenu.pauseActions());
    connect(&m_pause, &PauseState::changed, this, &Messenger::showPause);
    connect(&m_preferences, &Preferences::changed, this, &Messenger::applyOptions);
    connect(&m_preferences, &Preferences::problem, &m_window, &SettingsWindow::showProblem);
    connect(&m_sentences, &SentenceFeed::problem, &m_window, [this](const QString& text) {
        // The options window, where the list is chosen, says it in place: no box over it (one
        // came up the moment an arrow key passed over the choice).
        if (const QWidget* options = m_preferences.window(); options && options->isVisible())
            return;
        m_window.showProblem(text);
    });
    connect(&m_pauseMenu, &PauseMenu::pauseOverFullScreenChosen, &m_preferences, &Preferences::setPauseOverFullScreen);
    connect(&m_pauseMenu, &PauseMenu::optionsRequested, &m_preferences, &Preferences::showWindow);
    connect(&m_window, &SettingsWindow::startStopClicked, this, [this] { toggle(Start::WithLaunchMessages); });
    connect(&m_window, &SettingsWindow::applyRequested, this, &Messenger::applyChanges);
    connect(&m_window, &SettingsWindow::fontDialogOpenChanged, this, [this](bool open) { m_scheduler.setHeld(open); });
    connect(&m_window, &SettingsWindow::messageLookChosen, m_bar.get(), &MessageBar::setMessageFont);
    connect(&m_window, &SettingsWindow::optionsRequested, &m_preferences, &Preferences::showWindow);
    // The scheduler sleeps through due ticks that can do nothing; these change what they can do.
    connect(&m_window, &SettingsWindow::keepMinimizedChanged, &m_scheduler, &Scheduler::replan);
    connect(&m_pause, &PauseState::changed, &m_scheduler, &Scheduler::replan);
    // Counted once the bar is gone: nothing on the way of the flash itself.
    connect(&m_scheduler.pacer(), &FlashPacer::shownOnScreen, this, [this] { m_flashOnScreen = true; });
    connect(&m_scheduler.pacer(), &FlashPacer::hidden, this, [this] {
        if (m_seen && std::exchange(m_flashOnScreen, false)) {
            m_seen->count(m_bar->lastShownText());
            m_seen->save();
        }
    });
}

void Messenger::setSeenRecord(SeenRecord* record)
{
    m_seen = record;
    m_preferences.setSeenRecord(record);
}

void Messenger::releaseDisplayPath()
{
    // A flash under way ends where it began.
    m_scheduler.pacer().hideNow();
    m_scheduler.setDisplay(m_bars.get());
    m_scheduler.setRefreshClock(nullptr);
    m_layerBadge.reset();
    m_layerBars.reset();
    m_bars->setPointerScreenSource(nullptr);
    m_layerShell = nullptr;
}

void Messenger::setDisplayPath(LayerShell* shell, RefreshClock* refreshClock)
{
    releaseDisplayPath();
    m_scheduler.setRefreshClock(refreshClock);
    m_layerShell = shell;
    if (shell) {
        m_layerBars = std::make_unique<LayerBarDisplay>(*shell, *m_bars, *m_bar, m_settings, m_random);
        m_scheduler.setDisplay(m_layerBars.get());
        m_bars->setPointerScreenSource([shell] { return shell->pointerScreen(); });
        if (m_badge) {
            m_badge->hide();
            m_layerBadge = std::make_unique<LayerBadge>(*shell, *m_badge);
        }
    }
    // A lost connection took the badge's surface with it; the badge is still meant to be seen.
    if (m_badgeSeen)
        showBadge();
    if (m_running)
        m_scheduler.pacer().measurePeriod();
}

void Messenger::showBadge()
{
    m_badgeSeen = true;
    // Whole on its screen, whatever the screens were when it was placed.
    ensureBadge().keepOnScreens();
    if (m_layerBadge) {
        if (!m_layerBadge->isShown())
            m_layerBadge->show();
    } else if (!ensureBadge().isVisible()) {
        m_badge->show();
    }
}

Messenger::~Messenger()
{
    m_scheduler.setDisplay(nullptr);
    m_scheduler.setGate(nullptr);
}

void Messenger::startUp()
{
    m_random.seed(RandomSource::clockSeed());
    m_bar->applyInitialStyle();
    m_window.setMessageLook(m_bar->messageFont(), m_bar->messageColor());
    m_window.fillLists();
    if (SettingsFile::isMissingOrEmpty(settingsSource()) || !load()) {
        m_window.setDefaults();
        m_firstRun = true;
    }
    (void)apply();
    m_running = false;
    m_scheduler.stop();
    m_scheduler.setTickCount(0);
}

bool Messenger::load()
{
    QByteArray bytes;
    if (const Result read = SettingsFile::read(settingsSource(), bytes); !read.ok) {
        // Something that cannot be read (a FIFO, a device, no permission) is as good as no file,
        // and is said; it is never written over.
        const QString text = tr("The settings file %1 cannot be read: %2. The default settings are used.")
                                 .arg(QDir::toNativeSeparators(settingsSource()), read.error);
        // Said once the window is up, so that the start-up itself does not wait on a box.
        QTimer::singleShot(0, &m_window, [this, text] { m_window.showProblem(text); });
        return false;
    }
    QString sentence;
    // Values are stored as they are read, so a file that ends early leaves the rest as it was;
    // where it does, the line is named.
    const int values = SettingsFile::decode(bytes, sentence, m_settings);
    if (values == SettingsFile::ValueCount) {
        m_window.showLoaded(sentence, m_settings);
        return true;
    }
    const QString text = tr("The settings file %1 stops at line %2, which is missing or not as the program writes it. "
                            "The settings from that line on are not taken from the file.")
                             .arg(QDir::toNativeSeparators(settingsSource()))
                             .arg(values + 1);
    QTimer::singleShot(0, &m_window, [this, text] { m_window.showProblem(text); });
    return true;
}

Result Messenger::apply()
{
    if (m_window.readChoices(m_settings))
        return Result::success();
    return Result::failure(tr("the interval or the display time is not chosen"));
}

Result Messenger::save()
{
    const Result saved = SettingsFile::write(m_settingsPath, SettingsFile::encode(m_window.sentence(), m_settings));
    if (saved.ok)
        return saved;
    return Result::failure(
        tr("The settings could not be saved to %1: %2.").arg(QDir::toNativeSeparators(m_settingsPath), saved.error));
}

void Messenger::applyChanges()
{
    (void)apply();
    m_scheduler.replan();
    if (const Result saved = save(); !saved.ok)
        m_window.showProblem(saved.error);
}

void Messenger::applyOptions(const Options& options)
{
    m_pauseMenu.showPauseOverFullScreen(options.pauseOverFullScreen);
    m_scheduler.setDays(options.days);
    m_scheduler.replan();
    m_bars->setShowOn(options.showOn);
    m_bar->setFitToText(options.barFit);
    m_sentences.setOptions(options);
}

void Messenger::showPause()
{
    if (m_badge)
        m_badge->setPausedLook(m_running ? pauseDescription() : QString());
    emit stateChanged();
}

QString Messenger::pauseDescription() const
{
    const QLocale locale;
    switch (m_pause.reason()) {
    case PauseReason::Request: {
        const QDateTime until = m_pause.until();
        if (until.date() == m_clock.today())
            return tr("paused until %1").arg(locale.toString(until.time(), QLocale::ShortFormat));
        return tr("paused until %1").arg(locale.toString(until, QLocale::ShortFormat));
    }
    case PauseReason::Locked:
        return tr("paused while the screen is locked");
    case PauseReason::FullScreen:
        return tr("paused over a full-screen window");
    case PauseReason::Away:
        return tr("paused while you are away");
    case PauseReason::DoNotDisturb:
        return tr("paused while do not disturb is on");
    case PauseReason::KeptAwake:
        return tr("paused while the screen is kept awake");
    case PauseReason::None:
        break;
    }
    return {};
}

MessengerStatus Messenger::status() const
{
    MessengerStatus status;
    status.running = m_running;
    status.pauseReason = m_running ? m_pause.reason() : PauseReason::None;
    status.pausedUntil = m_pause.until();
    if (!m_bar->lastShownText().isNull())
        status.lastSentence = m_bar->lastShownText();
    if (m_running && status.pauseReason == PauseReason::None)
        status.nextFlashMs = m_scheduler.msecsToNextFlash();
    status.backend = m_layerBars ? QStringLiteral("wayland") : WindowSystem::backendName();
    status.busName = m_busName;
    if (m_preferences.options().idleMinutes > 0)
        status.awayTold = m_guard.awayTold().value_or(true);
    return status;
}

Badge& Messenger::ensureBadge()
{
    if (!m_badge) {
        m_badge = std::make_unique<Badge>();
        m_badgeMenu = std::make_unique<QMenu>();
        m_badgeMenu->setObjectName(QStringLiteral("badgeMenu"));
        m_badgeMenu->addActions(m_pauseMenu.actions());
        connect(m_badge.get(), &Badge::menuRequested, this, [this](const QPoint& where) { m_badgeMenu->popup(where); });
        connect(m_badge.get(), &Badge::clicked, this, [this] { toggle(Start::AtOnce); });
        connect(m_badge.get(), &Badge::faceDoubleClicked, &m_window, &SettingsWindow::bringToFront);
        if (m_layerShell)
            m_layerBadge = std::make_unique<LayerBadge>(*m_layerShell, *m_badge);
    }
    return *m_badge;
}

void Messenger::toggle(Start start)
{
    if (m_running) {
        stop();
        return;
    }
    if (const Result started = this->start(start); !started.ok)
        m_window.showProblem(started.error);
}

void Messenger::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_window.setRunningLook(false);
    ensureBadge().setRunningLook(false);
    m_scheduler.stop();
    m_pauseMenu.setRunning(false);
    // Stop ends a pause.
    m_pause.clear();
    qCDebug(lcFlash) << "stopped";
    emit runningChanged(false);
    emit stateChanged();
}

Result Messenger::start(Start start)
{
    // A request that comes while the launch messages play finds it starting already.
    if (m_running || m_launching)
        return Result::success();
    Badge& badge = ensureBadge();
    if (m_firstRun) {
        (void)apply();
        m_firstRun = false;
    }
    if (m_window.sentence().isEmpty())
        return Result::failure(tr("Please enter your autosuggestion"));
    // Only a damaged settings file gets here: refuse rather than flash every tick or never hide.
    if (!ScheduleRules::timingUsable(m_settings))
        return Result::failure(tr("Please choose how often the message shows (\"Show every\") and for "
                                  "how long (\"For\"), then press Apply Changes."));

    badge.setRunningLook(true);
    // Seen from the first start on, so the messenger can always be stopped from it.
    showBadge();
    m_bar->setEnabled(false);
    m_guard.setStartSentence(m_window.sentence());
    m_bar->setText(m_window.sentence());
    // A press on Start or on the badge made while the launch plays would otherwise wait in the
    // queue and stop the messenger the moment it starts.
    const bool launch = start == Start::WithLaunchMessages;
    const bool buttonHadFocus = m_window.startStopHasFocus();
    if (launch) {
        m_window.setStartStopEnabled(false);
        badge.setEnabled(false);
        playLaunchMessages();
    }
    m_window.setRunningLook(true);
    m_running = true;
    m_scheduler.setStartDate(m_clock.today());
    m_window.repaint();
    const Result saved = save();
    m_scheduler.start();
    m_pauseMenu.setRunning(true);
    if (m_badge)
        m_badge->setPausedLook(QString());
    qCDebug(lcFlash) << "started";
    emit runningChanged(true);
    emit stateChanged();
    if (launch) {
        // Presses held back during the launch reach Start and the badge while they are disabled.
        QCoreApplication::processEvents();
        m_window.setStartStopEnabled(true);
        badge.setEnabled(true);
        if (buttonHadFocus)
            m_window.focusStartStop();
    }
    if (m_window.keepMinimized())
        m_window.minimize();
    // Running all the same; whoever started it is told that the file is as it was.
    return saved;
}

void Messenger::playLaunchMessages()
{
    // A loop of its own that takes no input: the user sees what a blocking wait showed and no
    // tick comes (the scheduler starts after it), but requests from outside are answered.
    const QList<std::pair<QString, int>> steps{{tr("Launching Messenger"), 400}, {tr("Launching Messenger."), 400},
        {tr("Launching Messenger.."), 400}, {tr("Launching Messenger..."), 400}, {tr("Messenger Launched"), 500},
        {QString(), 300}};
    m_launching = true;
    QEventLoop loop;
    QTimer wait;
    wait.setSingleShot(true);
    wait.setTimerType(Qt::PreciseTimer);
    qsizetype next = 0;
    const auto step = [&] {
        if (next == steps.size()) {
            loop.quit();
            return;
        }
        m_window.showLaunchCaption(steps[next].first);
        WindowSystem::flush();
        wait.start(steps[next].second);
        ++next;
    };
    connect(&wait, &QTimer::timeout, &loop, step);
    step();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_launching = false;
}
