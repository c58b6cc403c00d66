#include "Messenger.h"

#include "Badge.h"
#include "MessageBar.h"
#include "MessageBarGroup.h"
#include "MessageBox.h"
#include "OptionsWindow.h"
#include "SettingsWindow.h"
#include "platform/ScreenGuard.h"
#include "platform/WindowSystem.h"
#include "rules/Clock.h"
#include "rules/RandomSource.h"
#include "rules/ScheduleRules.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QThread>

Messenger::Messenger(SettingsWindow& window, const ChoiceTables& tables, const Clock& clock, RandomSource& random,
    RefreshClock* refreshClock, QString settingsPath)
    : m_window(window)
    , m_clock(clock)
    , m_random(random)
    , m_settingsPath(std::move(settingsPath))
    , m_scheduler(m_settings, tables, clock, this)
    , m_bar(std::make_unique<MessageBar>(m_settings, random))
    , m_bars(std::make_unique<MessageBarGroup>(*m_bar, m_settings, random))
    , m_sentenceOrder(random)
{
    m_scheduler.setDisplay(m_bars.get());
    m_scheduler.setRefreshClock(refreshClock);
    m_scheduler.setBeforeFlash([this] { chooseSentence(); });
    m_scheduler.setDueTickHook([this] { m_window.minimizeIfKeptMinimized(); });
    m_scheduler.setPauseCheck([this] { return checkPause(); });
    m_scheduler.setShowCheck([this] { return checkScreen(); },
        [this] {
            if (m_guard)
                m_guard->askFurther();
        });
    m_pauseEnd.setSingleShot(true);
    connect(&m_pauseEnd, &QTimer::timeout, this, [this] { setPauseReason(checkPause()); });
    buildPauseActions();
    connect(&m_window, &SettingsWindow::startStopClicked, this, [this] { toggle(Start::WithLaunchMessages); });
    connect(&m_window, &SettingsWindow::applyRequested, this, &Messenger::applyChanges);
    connect(&m_window, &SettingsWindow::fontDialogOpenChanged, this, [this](bool open) { m_scheduler.setHeld(open); });
    connect(&m_window, &SettingsWindow::messageLookChosen, m_bar.get(), &MessageBar::setMessageFont);
    connect(&m_window, &SettingsWindow::optionsRequested, this, &Messenger::showOptionsWindow);
}

Messenger::~Messenger()
{
    // The group points into the bar; it goes first.
    m_scheduler.setDisplay(nullptr);
    m_bars.reset();
}

void Messenger::startUp()
{
    m_random.seed(RandomSource::clockSeed());
    m_bar->applyInitialStyle();
    m_window.setMessageLook(m_bar->messageFont(), m_bar->messageColor());
    m_window.fillLists();
    if (SettingsFile::isMissingOrEmpty(m_settingsPath)) {
        m_window.setDefaults();
        m_firstRun = true;
    } else {
        load();
    }
    apply();
    m_running = false;
    m_scheduler.stop();
    m_scheduler.setTickCount(0);
}

void Messenger::load()
{
    QByteArray bytes;
    if (!SettingsFile::read(m_settingsPath, bytes).ok)
        return;
    QString sentence;
    // Values are stored as they are read, so a file that ends early leaves the rest as it was.
    if (SettingsFile::decode(bytes, sentence, m_settings) < SettingsFile::ValueCount)
        return;
    m_window.showLoaded(sentence, m_settings);
}

bool Messenger::apply()
{
    return m_window.readChoices(m_settings);
}

SettingsFile::Result Messenger::save()
{
    return SettingsFile::write(m_settingsPath, SettingsFile::encode(m_window.sentence(), m_settings));
}

QString Messenger::saveFailureText(const SettingsFile::Result& result) const
{
    return QStringLiteral("The settings could not be saved to %1: %2.")
        .arg(QDir::toNativeSeparators(m_settingsPath), result.error);
}

void Messenger::applyChanges()
{
    apply();
    const SettingsFile::Result saved = save();
    if (!saved.ok)
        showMessage(&m_window, saveFailureText(saved));
}

void Messenger::buildPauseActions()
{
    const auto add = [this](const QString& text, auto slot) {
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, slot);
        m_pauseActions.append(action);
        return action;
    };
    add(QStringLiteral("Pause for 15 minutes"), [this] { pauseFor(15); });
    add(QStringLiteral("Pause for 1 hour"), [this] { pauseFor(60); });
    add(QStringLiteral("Pause until tomorrow"), [this] { pauseUntilTomorrow(); });
    m_resumeAction = add(QStringLiteral("Resume"), [this] { resume(); });
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    m_pauseActions.append(separator);
    m_fullScreenAction
        = add(QStringLiteral("Pause over full-screen windows"), [this](bool on) { setPauseOverFullScreen(on); });
    m_fullScreenAction->setCheckable(true);
    m_optionsAction = add(QStringLiteral("Options..."), [this] { showOptionsWindow(); });
    const QStringList names{QStringLiteral("pause15Action"), QStringLiteral("pause60Action"),
        QStringLiteral("pauseTomorrowAction"), QStringLiteral("resumeAction"), QString(),
        QStringLiteral("pauseFullScreenAction"), QStringLiteral("optionsAction")};
    for (int i = 0; i < m_pauseActions.size(); ++i)
        m_pauseActions[i]->setObjectName(names[i]);
    setPauseReason(PauseReason::None);
}

void Messenger::setOptionsPath(const QString& path)
{
    m_optionsPath = path;
    QStringList problems;
    m_options = OptionsFile::read(path, &problems);
    if (!problems.isEmpty())
        QTimer::singleShot(0, this, [this, problems] { emit problem(problems.join(QLatin1Char('\n'))); });
    applyOptions();
}

void Messenger::setPauseOverFullScreen(bool on)
{
    Options options = m_options;
    options.pauseOverFullScreen = on;
    setOptions(options);
}

void Messenger::setOptions(const Options& options)
{
    if (options == m_options)
        return;
    m_options = options;
    applyOptions();
    if (m_optionsPath.isEmpty())
        return;
    const QString error = OptionsFile::write(m_optionsPath, m_options);
    if (!error.isEmpty())
        emit problem(QStringLiteral("The options could not be saved to %1: %2.")
                         .arg(QDir::toNativeSeparators(m_optionsPath), error));
}

void Messenger::applyOptions()
{
    m_fullScreenAction->setChecked(m_options.pauseOverFullScreen);
    m_scheduler.setDays(m_options.days);
    m_bars->setShowOn(m_options.showOn);
    m_sentenceOrder.setShuffled(m_options.sentenceOrder == SentenceOrdering::Shuffle);
    const QString wanted = m_options.sentenceSource == SentenceSource::List ? sentencesPath() : QString();
    if (wanted != m_watchedSentences) {
        m_watchedSentences = wanted;
        watchSentences();
    }
    emit optionsChanged();
}

QString Messenger::sentencesPath() const
{
    return m_options.sentencesFile.isEmpty() ? m_defaultSentencesPath : m_options.sentencesFile;
}

void Messenger::watchSentences()
{
    m_sentencesWatch.reset();
    m_sentencesStamp.clear();
    m_sentenceProblemSaid.clear();
    m_sentenceList = {};
    if (m_watchedSentences.isEmpty())
        return;
    m_sentencesWatch = std::make_unique<QFileSystemWatcher>();
    connect(m_sentencesWatch.get(), &QFileSystemWatcher::fileChanged, this, &Messenger::readSentences);
    connect(m_sentencesWatch.get(), &QFileSystemWatcher::directoryChanged, this, &Messenger::readSentences);
    // Editors often write a new file in place of the old one, which ends a watch on the file; the
    // folder's watch sees the new one come.
    m_sentencesWatch->addPath(QFileInfo(sentencesPath()).absolutePath());
    readSentences();
}

void Messenger::readSentences()
{
    const QString path = sentencesPath();
    const QFileInfo info(path);
    // The folder changes with every file in it: read only when this one did.
    const QString stamp = info.exists()
        ? QStringLiteral("%1 %2").arg(info.lastModified().toMSecsSinceEpoch()).arg(info.size())
        : QStringLiteral("none");
    if (stamp == m_sentencesStamp)
        return;
    m_sentencesStamp = stamp;
    if (info.exists() && m_sentencesWatch && !m_sentencesWatch->files().contains(path))
        m_sentencesWatch->addPath(path);
    m_sentenceList = SentenceList::read(path);
    emit sentenceListChanged();
    if (m_sentenceList.usable()) {
        m_sentenceOrder.setSentences(m_sentenceList.sentences);
        m_sentenceProblemSaid.clear();
        return;
    }
    // Said once for each new fault, not at every tick.
    if (m_sentenceList.problem == m_sentenceProblemSaid)
        return;
    m_sentenceProblemSaid = m_sentenceList.problem;
    const QString text = QStringLiteral("The sentences file %1 cannot be used: %2. The sentence of the settings "
                                        "window is flashed until it can.")
                             .arg(QDir::toNativeSeparators(path), m_sentenceList.problem);
    QTimer::singleShot(0, this, [this, text] { emit problem(text); });
}

void Messenger::showOptionsWindow()
{
    if (!m_optionsWindow) {
        m_optionsWindow = std::make_unique<OptionsWindow>();
        OptionsWindow* window = m_optionsWindow.get();
        connect(window, &OptionsWindow::optionsChosen, this, &Messenger::setOptions);
        connect(window, &OptionsWindow::listSaveRequested, this, [this, window](const QString& text) {
            const QString error = saveSentences(text);
            if (!error.isEmpty())
                window->showSaveProblem(QStringLiteral("Not saved: %1.").arg(error));
        });
        const auto showState = [this, window] {
            window->showOptions(m_options, sentencesPath());
            window->showListState(m_watchedSentences.isEmpty() ? SentenceList::read(sentencesPath()) : m_sentenceList);
        };
        connect(this, &Messenger::optionsChanged, window, showState);
        connect(this, &Messenger::sentenceListChanged, window, showState);
        showState();
        QFile file(sentencesPath());
        if (file.open(QIODevice::ReadOnly))
            window->loadList(file.read(SentenceList::MaxFileBytes));
    }
    m_optionsWindow->show();
    m_optionsWindow->raise();
    m_optionsWindow->activateWindow();
}

QString Messenger::saveSentences(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const SentenceList list = SentenceList::parse(bytes);
    if (!list.usable())
        return list.problem;
    const QString path = sentencesPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("the folder %1 cannot be made")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    // Replaced in one step, so a reader never sees half a list.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    if (!m_watchedSentences.isEmpty())
        readSentences();
    else
        emit sentenceListChanged();
    return {};
}

void Messenger::chooseSentence()
{
    const bool fromList = m_options.sentenceSource == SentenceSource::List && m_sentenceList.usable();
    const QString sentence = fromList ? m_sentenceOrder.next() : m_startSentence;
    if (sentence != m_bar->text())
        m_bar->setText(sentence);
}

QDateTime Messenger::now() const
{
    return QDateTime(m_clock.today(), m_clock.timeOfDay());
}

void Messenger::pauseFor(int minutes)
{
    pauseForSeconds(60LL * minutes);
}

void Messenger::pauseForSeconds(qint64 seconds)
{
    m_requestedPause.pauseUntil(now().addSecs(seconds));
    setPauseReason(checkPause());
}

void Messenger::pauseUntilTomorrow()
{
    m_requestedPause.pauseUntil(RequestedPause::tomorrow(now()));
    setPauseReason(checkPause());
}

void Messenger::resume()
{
    m_requestedPause.resume();
    setPauseReason(PauseReason::None);
}

PauseReason Messenger::checkPause()
{
    // The screen is asked about only when the flash is about to show (checkScreen); what it
    // needs is asked now, so its answers are in by then.
    if (m_requestedPause.isPaused(now())) {
        setPauseReason(PauseReason::Request);
        return PauseReason::Request;
    }
    if (m_pauseReason == PauseReason::Request || !m_guard)
        setPauseReason(PauseReason::None);
    if (m_guard)
        m_guard->askAhead();
    return PauseReason::None;
}

PauseReason Messenger::checkScreen()
{
    PauseReason reason = PauseReason::None;
    if (m_guard) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? QRect(screen->geometry().topLeft() * screen->devicePixelRatio(),
                               screen->geometry().size() * screen->devicePixelRatio())
                                  : QRect();
        if (m_guard->screenLocked(area))
            reason = PauseReason::Locked;
        else if (m_options.pauseOverFullScreen && m_guard->fullScreenInFront(area))
            reason = PauseReason::FullScreen;
    }
    setPauseReason(reason);
    return reason;
}

void Messenger::setPauseReason(PauseReason reason)
{
    if (reason == PauseReason::Request) {
        const qint64 left = now().msecsTo(m_requestedPause.until());
        m_pauseEnd.start(static_cast<int>(std::clamp<qint64>(left, 0, 24LL * 3600 * 1000)));
    } else {
        m_pauseEnd.stop();
    }
    // Pausing means something only while running; the full-screen option can be set any time.
    for (QAction* action : m_pauseActions)
        action->setEnabled(action == m_fullScreenAction || action == m_optionsAction || m_running);
    m_resumeAction->setEnabled(m_running && reason == PauseReason::Request);
    if (m_badge)
        m_badge->setPausedLook(m_running && reason != PauseReason::None);
    // A new end of the same pause is news too.
    const QDateTime end = reason == PauseReason::Request ? m_requestedPause.until() : QDateTime();
    if (reason == m_pauseReason && end == m_announcedPauseEnd)
        return;
    m_pauseReason = reason;
    m_announcedPauseEnd = end;
    emit pauseChanged(reason);
}

QString Messenger::pauseText() const
{
    switch (m_pauseReason) {
    case PauseReason::Request: {
        const QDateTime until = m_requestedPause.until();
        const QString when = until.date() > now().date() && until.time() == QTime(0, 0)
            ? QStringLiteral("until tomorrow")
            : QStringLiteral("until %1").arg(until.time().toString(QStringLiteral("HH:mm")));
        return QStringLiteral("paused %1 (on request)").arg(when);
    }
    case PauseReason::Locked:
    case PauseReason::FullScreen:
        return pauseConditionText(m_pauseReason);
    case PauseReason::None:
        break;
    }
    return {};
}

MessengerStatus Messenger::status() const
{
    MessengerStatus status;
    status.running = m_running;
    status.pauseReason = m_running ? m_pauseReason : PauseReason::None;
    if (status.pauseReason == PauseReason::Request)
        status.pausedUntil = m_requestedPause.until();
    if (!m_bar->lastShownText().isNull())
        status.lastSentence = m_bar->lastShownText();
    if (m_running && status.pauseReason == PauseReason::None)
        status.nextFlashMs = m_scheduler.msecsToNextFlash();
    return status;
}

Badge& Messenger::ensureBadge()
{
    if (!m_badge) {
        m_badge = std::make_unique<Badge>();
        m_badgeMenu = std::make_unique<QMenu>();
        m_badgeMenu->setObjectName(QStringLiteral("badgeMenu"));
        m_badgeMenu->addActions(m_pauseActions);
        connect(m_badge.get(), &Badge::menuRequested, this, [this](const QPoint& where) { m_badgeMenu->popup(where); });
        connect(m_badge.get(), &Badge::clicked, this, [this] { toggle(Start::AtOnce); });
        connect(m_badge.get(), &Badge::faceDoubleClicked, &m_window, [this] {
            m_window.show();
            m_window.raise();
            m_window.activateWindow();
        });
    }
    return *m_badge;
}

void Messenger::toggle(Start start)
{
    if (m_running)
        stop();
    else
        this->start(start);
}

void Messenger::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_window.setRunningLook(false);
    ensureBadge().setRunningLook(false);
    m_scheduler.stop();
    // Stop ends a pause.
    m_requestedPause.resume();
    setPauseReason(PauseReason::None);
    emit runningChanged(false);
}

bool Messenger::start(Start start, QString* problem)
{
    if (m_running)
        return true;
    Badge& badge = ensureBadge();
    const auto refuse = [this, problem](const QString& text) {
        if (problem)
            *problem = text;
        else
            showMessage(&m_window, text);
        return false;
    };

    if (m_firstRun) {
        apply();
        m_firstRun = false;
    }
    if (m_window.sentence().isEmpty())
        return refuse(QStringLiteral("Please enter your autosuggestion"));
    // Only a damaged settings file gets here: refuse rather than flash every tick or never hide.
    if (!ScheduleRules::timingUsable(m_settings))
        return refuse(QStringLiteral("Please choose how often the message shows (\"Show every\") and for how "
                                     "long (\"For\"), then press Apply Changes."));

    badge.setRunningLook(true);
    // Seen from the first start on, so the messenger can always be stopped from it.
    if (!badge.isVisible())
        badge.show();
    m_bar->setEnabled(false);
    m_startSentence = m_window.sentence();
    m_bar->setText(m_startSentence);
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
    const SettingsFile::Result saved = save();
    m_scheduler.start();
    setPauseReason(PauseReason::None);
    emit runningChanged(true);
    if (!saved.ok)
        showMessage(&m_window, saveFailureText(saved));
    if (launch) {
        QCoreApplication::processEvents();
        m_window.setStartStopEnabled(true);
        badge.setEnabled(true);
        if (buttonHadFocus)
            m_window.focusStartStop();
    }
    if (m_window.keepMinimized())
        m_window.minimize();
    return true;
}

void Messenger::playLaunchMessages()
{
    // Blocks on purpose: nothing else runs until the messenger is launched, so each step is
    // painted and pushed to the display by hand.
    const auto step = [this](const QString& caption, unsigned long waitMs) {
        m_window.showLaunchCaption(caption);
        WindowSystem::flush();
        QThread::msleep(waitMs);
    };
    QString caption = QStringLiteral("Launching Messenger");
    step(caption, 400);
    for (int i = 0; i < 3; ++i) {
        caption += QLatin1Char('.');
        step(caption, 400);
    }
    step(QStringLiteral("Messenger Launched"), 500);
    step(QString(), 300);
}
